/*
 * Gives times as UTC milliseconds from a clock read on each call, turns them into whole days since
 * 1970-01-01, and writes and reads those days as YYYY-MM-DD.
 */
#include "memory/clock.h"

#include <chrono>
#include <cstdio>

namespace lexibor::memory {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// Empty text fails, so a missing field never passes as a number.
bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Callers pass at most four checked digits, which an int holds.
int number(std::string_view digits) {
    int value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
    }
    return value;
}

} // namespace

Clock systemClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
}

std::int64_t dayOf(std::int64_t utcMilliseconds) {
    const std::int64_t day = utcMilliseconds / kMillisecondsPerDay;
    // Rounds toward earlier days rather than toward zero: -1 ms gives day -1, not day 0, while
    // -86'400'000 stays exactly day -1.
    return utcMilliseconds % kMillisecondsPerDay < 0 ? day - 1 : day;
}

std::string dayText(std::int64_t day) {
    // Day 0 is 1970-01-01, and day 1 gives "1970-01-02".
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::int64_t> parseDay(std::string_view text) {
    // Only the exact shape of four digits, a dash, two digits, a dash and two digits passes;
    // signs, spaces and short fields fail here.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !allDigits(text.substr(0, 4)) ||
        !allDigits(text.substr(5, 2)) || !allDigits(text.substr(8, 2))) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{
        std::chrono::year{number(text.substr(0, 4))},
        std::chrono::month{static_cast<unsigned>(number(text.substr(5, 2)))},
        std::chrono::day{static_cast<unsigned>(number(text.substr(8, 2)))}};
    // Well-formed but impossible dates, such as "2025-02-30" or month 13, fail here.
    if (!date.ok()) {
        return std::nullopt;
    }
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

} // namespace lexibor::memory

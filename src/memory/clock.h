#pragma once

// Time for the memory: an injected clock giving UTC milliseconds since 1970-01-01, the UTC day a
// moment falls on (days counted from 1970-01-01), and days written as YYYY-MM-DD.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lexibor::memory {

using Clock = std::function<std::int64_t()>;

// The system's clock.
Clock systemClock();

std::int64_t dayOf(std::int64_t utcMilliseconds);

// "2026-12-13".
std::string dayText(std::int64_t day);

// The day a YYYY-MM-DD text names, or nothing when it names no valid date.
std::optional<std::int64_t> parseDay(std::string_view text);

} // namespace lexibor::memory

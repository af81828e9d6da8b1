#pragma once

// Figures over the answer history and the memory, for the statistics of a list: scores by day,
// accuracy by form label, the words most often missed, the due forecast and the totals.

#include "store/sqlite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lexibor::store {

struct Tally {
    std::int64_t answers = 0;
    std::int64_t right = 0;

    bool operator==(const Tally&) const = default;
};

// The answers of one quiz kind on one UTC day (days counted from 1970-01-01).
struct DayScore {
    std::int64_t day = 0;
    std::string kind;
    Tally tally;

    bool operator==(const DayScore&) const = default;
};

// The answers of one quiz kind asked with one form label.
struct LabelScore {
    std::string kind;
    std::string label;
    Tally tally;

    bool operator==(const LabelScore&) const = default;
};

struct MissedWord {
    std::int64_t wordId = 0;
    std::string russian;
    std::int64_t misses = 0;

    bool operator==(const MissedWord&) const = default;
};

struct DueOnDay {
    std::int64_t day = 0;
    std::int64_t words = 0; // memory rows (a word and a direction) due that day

    bool operator==(const DueOnDay&) const = default;
};

struct Totals {
    std::int64_t words = 0;
    std::int64_t wordsReviewed = 0; // words with a memory in either direction
    std::int64_t answers = 0;
    std::int64_t studyDays = 0; // days with at least one answer

    bool operator==(const Totals&) const = default;
};

// By day, then kind.
std::vector<DayScore> dailyScores(const Database& database);
// By kind, then label.
std::vector<LabelScore> labelScores(const Database& database);
// The words most often answered wrong with that kind and label, most misses first.
std::vector<MissedWord> mostMissed(const Database& database, std::string_view kind,
                                   std::string_view label, int limit);
// The memory rows due on each of `days` days from `today`; rows overdue count on today.
std::vector<DueOnDay> dueForecast(const Database& database, std::int64_t today, int days);
Totals totals(const Database& database);
// The days with answers, ending on `today` or the day before, without a gap between them.
std::int64_t studyStreak(const Database& database, std::int64_t today);

} // namespace lexibor::store

#pragma once

// Figures over the answer history and the memory, for the statistics of a list: the answers
// grouped by day, quiz kind and form label, the words most often missed, the due forecast and the
// word counts. Each reads the history once, so a history of a million answers is read once.

#include "store/sqlite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexibor::store {

struct Tally {
    std::int64_t answers = 0;
    std::int64_t right = 0;

    Tally& operator+=(const Tally& other) {
        answers += other.answers;
        right += other.right;
        return *this;
    }
    bool operator==(const Tally&) const = default;
};

// The answers of one quiz kind asked with one form label on one UTC day (days counted from
// 1970-01-01).
struct AnswerGroup {
    std::int64_t day = 0;
    std::string kind;
    std::string label;
    Tally tally;

    bool operator==(const AnswerGroup&) const = default;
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

// By day, then kind (in code order), then label.
std::vector<AnswerGroup> answerGroups(const Database& database);
// The words most often answered wrong with that kind and label, most misses first.
std::vector<MissedWord> mostMissed(const Database& database, std::string_view kind,
                                   std::string_view label, int limit);
// The memory rows due on each of `days` days from `today`; rows overdue count on today.
std::vector<DueOnDay> dueForecast(const Database& database, std::int64_t today, int days);
std::int64_t countWords(const Database& database);
// Words with a memory in either direction.
std::int64_t countWordsReviewed(const Database& database);

} // namespace lexibor::store

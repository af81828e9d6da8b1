#pragma once

// The memory of each word in each direction as the list keeps it: stability, difficulty, the days
// of its first and last review and the day it is due (days counted from 1970-01-01, UTC), and the
// queries the review scheduler asks of it.

#include "store/answer_log.h"
#include "store/sqlite.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lexibor::store {

struct MemoryRow {
    std::int64_t wordId = 0;
    Direction direction = Direction::RussianToEnglish;
    double stability = 0.0;
    double difficulty = 0.0;
    std::int64_t firstReview = 0;
    std::int64_t lastReview = 0;
    std::int64_t due = 0;

    bool operator==(const MemoryRow&) const = default;
};

// A word of the list with the memory of it in one direction.
struct DueWord {
    MemoryRow memory;
    std::string russian;
    std::string english;
    std::string wordType;
};

class MemoryRows {
  public:
    explicit MemoryRows(Database& database);

    std::optional<MemoryRow> find(std::int64_t wordId, Direction direction);
    // Adds or replaces the row of the word and direction.
    void write(const MemoryRow& row);

  private:
    Statement find_;
    Statement write_;
};

// The words due on `day` or before, least recalled first: the longest time since the last review
// for their stability. Words whose text in either language is empty are left out.
std::vector<DueWord> dueWords(const Database& database, std::int64_t day);

// How many words are due on `day` or before.
std::int64_t countDue(const Database& database, std::int64_t day);

// The first due day after `day`, if any word is scheduled then.
std::optional<std::int64_t> nextDueDay(const Database& database, std::int64_t day);

// Words never reviewed in `direction`, by key, at most `limit` of them.
std::vector<DueWord> newWords(const Database& database, Direction direction, std::int64_t limit);

// Every memory row, by word and direction.
void forEachMemoryRow(const Database& database, const std::function<void(const MemoryRow&)>& use);

// How many words have no memory in either direction.
std::int64_t countWordsWithoutMemory(const Database& database);

// How many words had their first review in `direction` on `day`.
std::int64_t countFirstReviews(const Database& database, Direction direction, std::int64_t day);

} // namespace lexibor::store

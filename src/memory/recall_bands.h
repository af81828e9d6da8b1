#pragma once

// How well the words of a list are remembered on a day, in four bands.

#include "memory/fsrs.h"
#include "store/sqlite.h"

#include <cstdint>

namespace lexibor::memory {

struct RecallBands {
    std::int64_t known = 0;  // not due, chance of recall at least the desired retention
    std::int64_t fading = 0; // not due, but recalled less surely than desired
    std::int64_t due = 0;    // due on the day or before
    std::int64_t fresh = 0;  // words with no memory in either direction

    bool operator==(const RecallBands&) const = default;
};

// Each memory row (a word and a direction) falls in one band; `fresh` counts words.
RecallBands recallBands(const store::Database& database, const Fsrs& fsrs, std::int64_t day);

} // namespace lexibor::memory

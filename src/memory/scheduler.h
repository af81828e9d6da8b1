#pragma once

// How answers become reviews: the rating of an answer, and the scheduler that moves a word's
// memory in one direction on by a review and sets the day it is next due.

#include "memory/fsrs.h"
#include "store/memory_rows.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace lexibor::memory {

// A uniform draw in [0, 1), injected so that tests can fix the interval fuzz.
using RandomDraw = std::function<double()>;

enum class AnswerMode { Typed, Choice };

// A right answer that took longer than this was recalled with effort. Reading the question and
// typing take their own time, so a typed answer is allowed 4 s plus 0.6 s per letter of the
// expected answer; choosing among four is allowed 8 s.
std::int64_t slowAfterMs(AnswerMode mode, std::size_t answerLetters);

// Wrong is "Again"; right is "Good", or "Hard" when it was slow.
Rating ratingOf(bool right, std::int64_t takenMs, std::int64_t slowAfter);

class Scheduler {
  public:
    Scheduler(store::Database& database, double desiredRetention, RandomDraw fuzz);

    const Fsrs& model() const { return fsrs_; }

    // Reviews the word in `direction` on `day`: its first review starts its memory, a later one
    // moves it on by the whole days since the last. Returns the row as kept.
    store::MemoryRow review(std::int64_t wordId, store::Direction direction, Rating rating,
                            std::int64_t day);

  private:
    Fsrs fsrs_;
    store::MemoryRows rows_;
    RandomDraw fuzz_;
};

// The chance of recall of a remembered word on `day`.
double retrievabilityOn(const Fsrs& fsrs, const store::MemoryRow& memory, std::int64_t day);

} // namespace lexibor::memory

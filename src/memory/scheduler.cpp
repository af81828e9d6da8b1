/*
 * Turns an answer into a rating and a rating into a stored memory row: Scheduler::review reads the
 * word's row in one direction, moves its FSRS state on with first or next, derives an interval,
 * fuzzes it and writes the row back.
 */
#include "memory/scheduler.h"

#include <algorithm>

namespace lexibor::memory {

std::int64_t slowAfterMs(AnswerMode mode, std::size_t answerLetters) {
    if (mode == AnswerMode::Choice) {
        return 8'000;
    }
    // A typed answer of 5 letters is slow after 4000 + 600 × 5 = 7000 ms.
    return 4'000 + 600 * static_cast<std::int64_t>(answerLetters);
}

Rating ratingOf(bool right, std::int64_t takenMs, std::int64_t slowAfter) {
    if (!right) {
        return Rating::Again;
    }
    return takenMs > slowAfter ? Rating::Hard : Rating::Good;
}

Scheduler::Scheduler(store::Database& database, double desiredRetention, RandomDraw fuzz)
    : fsrs_(desiredRetention), rows_(database), fuzz_(std::move(fuzz)) {}

store::MemoryRow Scheduler::review(std::int64_t wordId, store::Direction direction, Rating rating,
                                   std::int64_t day) {
    // The row starts from the day; the first review day is kept from an earlier row, and
    // stability, difficulty and due are set below.
    store::MemoryRow row{wordId, direction, 0.0, 0.0, day, day, day};
    std::int64_t elapsed = 0;
    MemoryState state;
    if (const auto previous = rows_.find(wordId, direction)) {
        row.firstReview = previous->firstReview;
        // A last review later than `day` would give negative days, so elapsed is held at 0, which
        // next treats as a same-day review.
        elapsed = std::max<std::int64_t>(day - previous->lastReview, 0);
        state = fsrs_.next({previous->stability, previous->difficulty},
                           static_cast<double>(elapsed), rating);
    } else {
        state = fsrs_.first(rating);
    }
    row.stability = state.stability;
    row.difficulty = state.difficulty;
    const int interval = fsrs_.interval(state.stability);
    // Without a draw function the middle draw 0.5 is used.
    row.due = day + fuzzedInterval(interval, static_cast<int>(elapsed), fuzz_ ? fuzz_() : 0.5);
    rows_.write(row);
    return row;
}

double retrievabilityOn(const Fsrs& fsrs, const store::MemoryRow& memory, std::int64_t day) {
    return fsrs.retrievability(static_cast<double>(day - memory.lastReview), memory.stability);
}

} // namespace lexibor::memory

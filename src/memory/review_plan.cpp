/*
 * Builds a day's review from the store: the due words with their chance of recall today, then as
 * many new words as the day's allowance still leaves, and the next day with a word due.
 */
#include "memory/review_plan.h"

#include "memory/clock.h"
#include "memory/scheduler.h"

#include <algorithm>

namespace lexibor::memory {

ReviewPlan planReview(const store::Database& database, const Fsrs& fsrs, std::int64_t today,
                      store::Direction newWordsIn, std::int64_t newPerDay) {
    ReviewPlan plan;
    for (store::DueWord& word : store::dueWords(database, today)) {
        const double recall = retrievabilityOn(fsrs, word.memory, today);
        plan.items.push_back({std::move(word), recall});
    }
    // The allowance is newPerDay less the first reviews already made today in that direction,
    // never below zero: 20 a day with 7 done leaves 13, and 25 done leaves 0, so no new words are
    // fetched.
    const std::int64_t allowance = std::max<std::int64_t>(
        newPerDay - store::countFirstReviews(database, newWordsIn, today), 0);
    if (allowance > 0) {
        for (store::DueWord& word : store::newWords(database, newWordsIn, allowance)) {
            plan.items.push_back({std::move(word), std::nullopt});
        }
    }
    plan.nextReviewDay = store::nextDueDay(database, today);
    return plan;
}

std::string nothingDueMessage(const ReviewPlan& plan) {
    if (!plan.nextReviewDay) {
        return "Nothing is due.";
    }
    return "Nothing is due. Next review: " + dayText(*plan.nextReviewDay) + ".";
}

} // namespace lexibor::memory

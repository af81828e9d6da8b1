#pragma once

// What a review asks on a day: the words due in each direction, least recalled first, then up to
// the day's allowance of words never reviewed; and when nothing is due, the next day with a review.

#include "memory/fsrs.h"
#include "store/memory_rows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexibor::memory {

inline constexpr std::int64_t kDefaultNewPerDay = 20;

struct ReviewItem {
    store::DueWord word;
    std::optional<double> retrievability; // nothing for a word never reviewed
};

struct ReviewPlan {
    std::vector<ReviewItem> items;
    std::optional<std::int64_t> nextReviewDay; // the first day after today with a word due
};

// The review of `today`. New words are asked in `newWordsIn`; at most `newPerDay` of them have
// their first review in that direction a day, counting those already reviewed today.
ReviewPlan planReview(const store::Database& database, const Fsrs& fsrs, std::int64_t today,
                      store::Direction newWordsIn, std::int64_t newPerDay);

// "Nothing is due. Next review: 2026-12-14." — or "Nothing is due." when no word is scheduled.
std::string nothingDueMessage(const ReviewPlan& plan);

} // namespace lexibor::memory

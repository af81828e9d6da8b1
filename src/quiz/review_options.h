#pragma once

// The review's options among the quiz options: the retention the memory aims at, the new words
// a day, and the direction new words are asked in (the general quiz's).

#include "quiz/quiz_options.h"
#include "store/answer_log.h"

#include <cstdint>

namespace lexibor::quiz {

inline constexpr std::int64_t kLowestRetentionPercent = 70;
inline constexpr std::int64_t kHighestRetentionPercent = 97;
inline constexpr std::int64_t kMostNewWordsPerDay = 999;

// "Retention" holds a percent; outside 70 … 97 it is brought to the nearer end, and text that is
// no number reads as the default.
double desiredRetention(const QuizOptions& options);

// "NewPerDay", 0 … 999; text that is no number reads as the default.
std::int64_t newWordsPerDay(const QuizOptions& options);

// Russian to English when MasLang is 0, otherwise English to Russian.
store::Direction reviewDirection(const QuizOptions& options);

} // namespace lexibor::quiz

/*
 * Reads the review's number options, falling back to the key's default for text that is no number
 * and clamping into range, and turns the general quiz's language pair into a direction.
 */
#include "quiz/review_options.h"

#include <algorithm>

namespace lexibor::quiz {
namespace {

std::int64_t numberWithin(const QuizOptions& options, std::string_view key, std::int64_t lowest,
                          std::int64_t highest) {
    const std::optional<std::int64_t> stored = wholeNumber(options.text(key));
    // The default is parsed without a check, so each key passed here must be in the table with a
    // numeric default.
    const std::int64_t value = stored ? *stored : *wholeNumber(findOptionKey(key)->defaultText);
    // Retention "99" clamps to 97 and reads as 0.97; "abc" reads as the default.
    return std::clamp(value, lowest, highest);
}

} // namespace

double desiredRetention(const QuizOptions& options) {
    return static_cast<double>(numberWithin(options, "Retention", kLowestRetentionPercent,
                                            kHighestRetentionPercent)) /
           100.0;
}

std::int64_t newWordsPerDay(const QuizOptions& options) {
    return numberWithin(options, "NewPerDay", 0, kMostNewWordsPerDay);
}

store::Direction reviewDirection(const QuizOptions& options) {
    return options.language("MasLang") == Language::Russian ? store::Direction::RussianToEnglish
                                                            : store::Direction::EnglishToRussian;
}

} // namespace lexibor::quiz

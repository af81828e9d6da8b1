/*
 * Reads the numeral quiz's settings from the options and draws one question from them. Random
 * values are taken in a fixed order: the number first, then, when declined, the gender and then
 * the case.
 */
#include "quiz/numeral_question.h"

#include "quiz/words/labels.h"

#include <cmath>

namespace lexibor::quiz {
namespace {

std::int64_t numberOption(const QuizOptions& options, std::string_view key) {
    // A text that holds no whole number falls back to the key's default text, and to 0 when that
    // is no whole number either.
    if (const auto number = wholeNumber(options.text(key))) {
        return *number;
    }
    return wholeNumber(findOptionKey(key)->defaultText).value_or(0);
}

} // namespace

NumeralSettings numeralSettings(const QuizOptions& options) {
    return {numberOption(options, "Nmin"), numberOption(options, "Nmax"),
            numberOption(options, "Nques"), options.isOn("Ndecl")};
}

NumeralQuestion drawNumeralQuestion(const NumeralSettings& settings, const RandomDraw& random) {
    const double lowest = static_cast<double>(settings.lowest);
    const double spread = static_cast<double>(settings.highest) - lowest;
    // With lowest 1, highest 100 and r = 0.5, the value is 99 × 0.5 + 1 = 50.5, which nearbyint
    // rounds to 50 under the default rounding mode.
    const auto number = static_cast<std::int64_t>(std::nearbyint(spread * random() + lowest));
    words::DeclensionLabel label{words::Gender::Masculine, words::GrammaticalCase::Nominative};
    // Undeclined questions draw no further values, so they use one draw each instead of three.
    if (settings.declined) {
        label.gender = words::allGenders[randomIndex(random(), words::allGenders.size())];
        label.grammaticalCase = words::allCases[randomIndex(random(), words::allCases.size())];
    }
    return {std::to_string(number), words::labelText(label)};
}

} // namespace lexibor::quiz

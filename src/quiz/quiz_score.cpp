/*
 * Keeps a quiz's running count of questions and right answers, holding the percent right in
 * hundredths and formatting or rounding it on demand.
 */
#include "quiz/quiz_score.h"

namespace lexibor::quiz {

void Score::withdrawQuestion() {
    --asked_;
    --total_;
}

void Score::answeredRight() {
    ++correct_;
    updatePercent();
}

void Score::missed() {
    ++total_;
    updatePercent();
}

void Score::updatePercent() {
    if (asked_ > 0) {
        // Integer division truncates: 2 right of 3 asked gives 6666 hundredths.
        percent_ = correct_ * 10000 / asked_;
    }
}

std::string Score::text() const {
    return "Question: " + std::to_string(asked_) + " out of " + std::to_string(total_) +
           "\nNumber Correct: " + std::to_string(correct_) +
           "\nPercent Correct: " + (percent_ ? percentText(*percent_) : std::string());
}

std::int64_t Score::storedPercent() const {
    if (!percent_) {
        return 0;
    }
    const std::int64_t whole = *percent_ / 100;
    const std::int64_t rest = *percent_ % 100;
    // Rounds half to even: 6666 gives 67, 1250 gives 12, 1350 gives 14.
    return rest > 50 || (rest == 50 && whole % 2 == 1) ? whole + 1 : whole;
}

std::string percentText(std::int64_t hundredths) {
    std::string text = std::to_string(hundredths / 100);
    const std::int64_t fraction = hundredths % 100;
    if (fraction == 0) {
        return text;
    }
    // The tens digit is always written, so 1205 gives "12.05"; a zero units digit is dropped, so
    // 1250 gives "12.5".
    text += "." + std::to_string(fraction / 10);
    if (fraction % 10 != 0) {
        text += std::to_string(fraction % 10);
    }
    return text;
}

} // namespace lexibor::quiz

#pragma once

// The questions of the numeral quizzes, made as the quiz runs: a number from the learner's range
// and the gender and case in which to write it out.

#include "quiz/quiz_options.h"
#include "quiz/random_draw.h"

#include <cstdint>
#include <string>

namespace lexibor::quiz {

struct NumeralSettings {
    std::int64_t lowest = 1;
    std::int64_t highest = 100;
    std::int64_t questions = 10;
    bool declined = true; // random genders and cases; otherwise always masculine nominative
};

// The numeral settings of the quiz options (Nmin, Nmax, Nques, Ndecl); a text that holds no whole
// number counts as its key's default.
NumeralSettings numeralSettings(const QuizOptions& options);

struct NumeralQuestion {
    std::string number; // plain digits
    std::string label;  // such as "Feminine Genitive"
};

// The integer nearest to (highest − lowest) × r + lowest (ties to even), then, when declined, a
// gender and a case drawn one after the other.
NumeralQuestion drawNumeralQuestion(const NumeralSettings& settings, const RandomDraw& random);

} // namespace lexibor::quiz

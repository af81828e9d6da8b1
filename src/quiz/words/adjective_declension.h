#pragma once

// Quiz-time declension of adjectives and ordinal numerals. The grammar quiz stores only an
// adjective's dictionary form and makes the form it asks for from it when the question is shown.

#include "quiz/words/accepted_answers.h"

#include <string>
#include <string_view>

namespace lexibor::words {

// The form of an adjective for a declension label: `word` is its masculine nominative singular,
// trimmed and in lower case; declineQuizAdjective("синий", "Feminine Genitive") == "синей".
// Empty text when the label is not one of the 24 declension labels.
std::string declineQuizAdjective(std::string_view word, std::string_view label);

// Every answer the quiz accepts for that form, declineQuizAdjective's first: also нового for the
// masculine accusative (новый), новых for the plural accusative and новою for the feminine
// instrumental. No answer when the label is not one of the 24 declension labels.
AcceptedAnswers adjectiveAnswers(std::string_view word, std::string_view label);

} // namespace lexibor::words

#pragma once

// What a typed-answer quiz expects for a question of the question set: the stored answer, or a
// form made at question time from a dictionary form, or the question words of a case.

#include "quiz/question_table.h"

#include <string>
#include <string_view>

namespace lexibor::quiz {

// The question words that ask for a case ("Accusative" → "что, кого"); empty text for any other
// label.
std::string_view questionWordsOf(std::string_view caseName);

// The expected answer of a question row in a quiz of the given type ("Noun", "Adjective" …),
// lower case.
std::string expectedAnswer(std::string_view quizType, const QuestionRow& row);

} // namespace lexibor::quiz

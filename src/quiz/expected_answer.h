#pragma once

// What a typed-answer quiz expects for a question of the question set: the stored answer, or a
// form made at question time from a dictionary form, or the question words of a case.

#include "quiz/question_table.h"
#include "quiz/words/accepted_answers.h"

#include <string>
#include <string_view>

namespace lexibor::quiz {

// The question words that ask for a case ("Accusative" → "что, кого"); empty text for any other
// label.
std::string_view questionWordsOf(std::string_view caseName);

// The answers a question row accepts in a quiz of the given type ("Noun", "Adjective" …), lower
// case, the one the quiz shows first; a form made at question time may be right in more than one
// spelling (новой, новою). Never empty: a row that expects nothing expects the empty text.
words::AcceptedAnswers expectedAnswers(std::string_view quizType, const QuestionRow& row);

} // namespace lexibor::quiz

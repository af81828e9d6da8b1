#pragma once

// The seven quiz commands and the quiz type each one runs as.

#include "quiz/quiz_options.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexibor::quiz {

enum class QuizKind { General, Noun, Adjective, Verb, Preposition, Pronoun, Numeral };

// The quiz of a command name ("General" … "Numeral"), letter case ignored; nothing for any other.
std::optional<QuizKind> quizKindNamed(std::string_view commandName);

// The command name of a quiz, such as "Noun".
std::string_view commandName(QuizKind kind);

// The quiz type the quiz runs as: its command name, except that the numeral quiz is "Cardinal"
// or "Ordinal" by the NumType option.
std::string quizTypeOf(QuizKind kind, const QuizOptions& options);

} // namespace lexibor::quiz

/*
 * Maps quiz command names to QuizKind values and back through one name table, and names the quiz
 * type each kind runs as.
 */
#include "quiz/quiz_kind.h"

#include "text/letters.h"

#include <array>

namespace lexibor::quiz {
namespace {

// The order must follow the QuizKind enumerators, because both lookups convert directly between an
// index and a kind.
constexpr std::array<std::string_view, 7> commandNames{
    "General", "Noun", "Adjective", "Verb", "Preposition", "Pronoun", "Numeral"};

} // namespace

std::optional<QuizKind> quizKindNamed(std::string_view name) {
    for (std::size_t i = 0; i < commandNames.size(); ++i) {
        if (text::equalsIgnoringCase(commandNames[i], name)) {
            return static_cast<QuizKind>(i);
        }
    }
    return std::nullopt;
}

std::string_view commandName(QuizKind kind) {
    return commandNames[static_cast<std::size_t>(kind)];
}

std::string quizTypeOf(QuizKind kind, const QuizOptions& options) {
    if (kind == QuizKind::Numeral) {
        return options.choice("NumType") == 0 ? "Cardinal" : "Ordinal";
    }
    return std::string(commandName(kind));
}

} // namespace lexibor::quiz

/*
 * Works out the answers a typed question accepts. By default it is the stored answer, trimmed and
 * lower-cased. Adjective and pronoun questions instead get forms declined from it by the label.
 * Preposition questions get the question words of the case the label names.
 */
#include "quiz/expected_answer.h"

#include "quiz/words/adjective_declension.h"
#include "quiz/words/pronoun_declension.h"
#include "text/letters.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lexibor::quiz {
namespace {

// Case names match without regard to case. Any part of an entry, or all of them in any order, is a
// right answer under isRightAnswer.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> questionWords{{
    {"Nominative", "что, кто"},
    {"Accusative", "что, кого"},
    {"Dative", "чему, кому"},
    {"Genitive", "чего, кого"},
    {"Prepositional", "чём, ком"},
    {"Instrumental", "кем, чем"},
}};

// The adjective quiz asks these labels from the stored answer; every other label is a gender
// and case into which the quiz declines the dictionary form.
bool asksStoredAdjectiveForm(std::string_view label) {
    static constexpr std::array<std::string_view, 5> storedLabels{
        "Usage", "Comparative", "Superlative", "In English", "In Russian"};
    // "short form" may stand anywhere in the label, as in "Feminine Short Form"; each other stored
    // label must match as a whole, ignoring case.
    const std::string lower = text::toLower(label);
    return lower.find("short form") != std::string::npos ||
           std::ranges::any_of(storedLabels, [&](std::string_view stored) {
               return text::equalsIgnoringCase(stored, label);
           });
}

} // namespace

std::string_view questionWordsOf(std::string_view caseName) {
    const auto found = std::ranges::find_if(questionWords, [&](const auto& entry) {
        return text::equalsIgnoringCase(entry.first, caseName);
    });
    return found == questionWords.end() ? std::string_view() : found->second;
}

namespace {

words::AcceptedAnswers answersOf(std::string_view quizType, const QuestionRow& row) {
    std::string answer = text::toLower(text::trim(row.answer));
    // A label such as "Feminine Genitive" is declined from the dictionary form, while "Usage" or
    // "In English" keeps the stored text.
    if (quizType == "Adjective" && !asksStoredAdjectiveForm(row.label)) {
        return words::adjectiveAnswers(answer, row.label);
    }
    if (quizType == "Pronoun") {
        return words::pronounAnswers(answer, row.label);
    }
    if (quizType == "Preposition") {
        // The stored answer is not used here; an unknown case name gives one empty answer.
        return {std::string(questionWordsOf(row.label))};
    }
    return {std::move(answer)};
}

} // namespace

words::AcceptedAnswers expectedAnswers(std::string_view quizType, const QuestionRow& row) {
    words::AcceptedAnswers answers = answersOf(quizType, row);
    // Declining may yield no form, and then the row expects the empty text, so the first answer
    // always exists.
    if (answers.empty()) {
        answers.emplace_back();
    }
    return answers;
}

} // namespace lexibor::quiz

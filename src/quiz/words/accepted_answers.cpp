/*
 * Builds the lists of answers a quiz accepts for a word, each kept free of empty and duplicate
 * entries. everySpelling and joinSpellings combine the spellings of single words into whole
 * answers. declinedWordAnswers starts from a label's form and adds the genitive for masculine or
 * plural accusatives and the -ою/-ею instrumental for feminine ones.
 */
#include "quiz/words/accepted_answers.h"

#include "text/letters.h"

#include <algorithm>

namespace lexibor::words {

// A linear search keeps the first occurrence and its place, so the usual answer stays first.
void addAnswer(AcceptedAnswers& answers, std::string answer) {
    if (!answer.empty() && std::ranges::find(answers, answer) == answers.end()) {
        answers.push_back(std::move(answer));
    }
}

// Every pairing, first-major: {"a", "b"} and {"c", "d"} give "a c", "a d", "b c", "b d". The
// result is empty if either side is.
WordSpellings joinSpellings(const WordSpellings& first, const WordSpellings& second) {
    WordSpellings joined;
    for (const std::string& left : first) {
        for (const std::string& right : second) {
            joined.push_back(left + " " + right);
        }
    }
    return joined;
}

AcceptedAnswers everySpelling(const std::vector<WordSpellings>& words) {
    // Starting from one empty answer lets the first word's spellings stand without a leading
    // blank. With no words, that empty answer is dropped and nothing is accepted.
    AcceptedAnswers answers{std::string()};
    for (const WordSpellings& word : words) {
        AcceptedAnswers longer;
        for (const std::string& answer : answers) {
            for (const std::string& spelling : word) {
                longer.push_back(answer.empty() ? spelling : answer + " " + spelling);
            }
        }
        // A word with no spellings leaves no answers at all.
        answers = std::move(longer);
    }
    AcceptedAnswers distinct;
    for (std::string& answer : answers) {
        addAnswer(distinct, std::move(answer));
    }
    return distinct;
}

std::string longInstrumental(std::string_view form) {
    if (!text::endsWithIgnoringCase(form, "ой") && !text::endsWithIgnoringCase(form, "ей")) {
        return {};
    }
    // The final letter is swapped for ю: новой becomes новою.
    return std::string(text::dropLast(form, 1)) + "ю";
}

AcceptedAnswers declinedWordAnswers(DeclensionLabel label,
                                    const std::function<std::string(DeclensionLabel)>& formFor) {
    AcceptedAnswers answers;
    const std::string form = formFor(label);
    addAnswer(answers, form);
    // An empty form gives no answers and no alternatives.
    if (answers.empty()) {
        return answers;
    }
    const bool animateAccusative =
        label.grammaticalCase == GrammaticalCase::Accusative &&
        (label.gender == Gender::Masculine || label.gender == Gender::Plural);
    if (animateAccusative) {
        // If the genitive equals the accusative form, addAnswer drops it as a duplicate.
        addAnswer(answers, formFor({label.gender, GrammaticalCase::Genitive}));
    }
    if (label == DeclensionLabel{Gender::Feminine, GrammaticalCase::Instrumental}) {
        addAnswer(answers, longInstrumental(form));
    }
    return answers;
}

} // namespace lexibor::words

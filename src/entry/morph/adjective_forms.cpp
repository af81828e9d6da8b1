#include "entry/morph/adjective_forms.h"

#include "text/letters.h"

namespace lexibor::morph {
namespace {

// Two letters before the ending that rule out a simple comparative: a piece of this string.
constexpr std::string_view noComparative = "сковев";

// Comparative and superlative by the letter c before the two-letter ending, with its consonant
// alternation. `pair` is the lower-cased two letters before the ending, c being the second; the
// word has at least four letters.
void writeDegrees(std::string_view word, std::string_view pair, AdjectiveForms& forms) {
    const std::size_t letters = text::letterCount(word);
    const std::string_view c = text::lastLetter(pair);
    auto write = [&](std::size_t comparativeCut, std::string_view comparative,
                     std::size_t superlativeCut, std::string_view superlative) {
        forms.Comp = joined(text::firstLetters(word, letters - comparativeCut), comparative);
        forms.Super = joined(text::firstLetters(word, letters - superlativeCut), superlative);
    };
    if (c == "х") {
        write(3, "ше", 3, "шайший");
    } else if (c == "г") {
        write(3, "же", 3, "жайший");
    } else if (c == "д") {
        write(3, "же", 2, "ейший");
    } else if (c == "т" && pair == "ст") {
        write(4, "ще", 2, "ейший");
    } else if (c == "т") {
        write(3, "че", 2, "ейший");
    } else if (c == "к") {
        write(3, "че", 3, "чайший");
    } else {
        write(2, "ее", 2, "ейший");
    }
}

void writeComparative(std::string_view word, AdjectiveForms& forms) {
    if (text::letterCount(word) < 4) {
        return;
    }
    const std::string pair = lowerEnding(text::dropLast(word, 2), 2);
    if (occursIn(pair, noComparative)) {
        return;
    }
    writeDegrees(word, pair, forms);
}

// Short forms: the long form without its ending (or the word itself when it is already short),
// then the feminine, neuter and plural by the last letter of that masculine form.
void writeShortForms(std::string_view word, AdjectiveForms& forms) {
    if (text::letterCount(word) < 2) {
        return;
    }
    const bool longForm = text::isOneOf(text::lastLetter(word), "й");
    forms.ShortMas = std::string(longForm ? text::dropLast(word, 2) : word);
    forms.ShortFem = joined(forms.ShortMas, "а");
    const std::string_view m = text::lastLetter(forms.ShortMas);
    const bool softNeuter = text::isOneOf(m, "цжчшщ");
    const bool pluralInI = text::isOneOf(m, "жчшщгкх");
    forms.ShortNeu = joined(forms.ShortMas, softNeuter ? "е" : "о");
    forms.ShortPlu = joined(forms.ShortMas, pluralInI ? "и" : "ы");
}

} // namespace

// A stress mark is no letter of the word: the rules read the word without its marks.
AdjectiveForms guessAdjectiveForms(std::string_view markedWord, AdjectiveFormType type,
                                   AdjectiveForms forms) {
    const std::string word = text::withoutStressMarks(markedWord);
    if (type != AdjectiveFormType::ShortOnly) {
        writeComparative(word, forms);
    }
    if (type != AdjectiveFormType::LongOnly) {
        writeShortForms(word, forms);
    }
    return forms;
}

} // namespace lexibor::morph

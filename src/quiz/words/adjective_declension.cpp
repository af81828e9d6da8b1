#include "quiz/words/adjective_declension.h"

#include "quiz/words/accepted_answers.h"
#include "quiz/words/labels.h"
#include "text/letters.h"

#include <algorithm>
#include <array>

namespace lexibor::words {
namespace {

// What every form of one adjective is made from: the stem, the link vowel O that starts the
// singular oblique endings (-ого, -ому, -ом, -ой), the link vowel I that starts the plural and
// instrumental endings (-ые, -ым, -ых, -ыми), and the endings of the nominative forms other than
// the masculine one.
struct Paradigm {
    std::string stem;
    std::string_view o;
    std::string_view i;
    std::string feminineNominative;
    std::string feminineAccusative;
    std::string neuterNominative;
    std::string pluralNominative;
};

struct LinkVowels {
    std::string_view o;
    std::string_view i;
};

// Spelling rules: и after velars and sibilants, е for unstressed о after sibilants and ц (a
// stressed ending, -ой, keeps о: большого, большое).
LinkVowels linkVowels(std::string_view stem, std::string_view ending, bool soft) {
    const std::string_view last = text::lastLetter(stem);
    if (soft) {
        return {"е", "и"};
    }
    if (text::isOneOf(last, "гкх")) {
        return {"о", "и"};
    }
    if (text::isOneOf(last, "жчшщ")) {
        return {text::equalsIgnoringCase(ending, "ой") ? "о" : "е", "и"};
    }
    if (text::isOneOf(last, "ц")) {
        return {text::equalsIgnoringCase(ending, "ой") ? "о" : "е", "ы"};
    }
    return {"о", "ы"};
}

// Adjectives in -ний (синий, последний) are soft: синяя, синее, синего.
Paradigm regularParadigm(std::string_view word) {
    const bool soft = text::endsWithIgnoringCase(word, "ний");
    const std::string_view stem = text::dropLast(word, 2);
    const LinkVowels vowels = linkVowels(stem, text::lastLetters(word, 2), soft);
    return {std::string(stem),          vowels.o,           vowels.i,
            soft ? "яя" : "ая",         soft ? "юю" : "ую", std::string(vowels.o) + "е",
            std::string(vowels.i) + "е"};
}

// третий and the possessive adjectives of animals and people in -ий put a soft sign before
// their endings and have short nominatives: третья, третье, третьи; волчья, волчьего.
// Adjectives of the same look that decline regularly (горячий, лежачий, синий) are not listed.
constexpr std::array<std::string_view, 41> softSignAdjectives{
    "третий",    "божий",     "вражий",  "бабий",     "вдовий",    "девичий",  "человечий",
    "казачий",   "ребячий",   "волчий",  "лисий",     "рыбий",     "птичий",   "медвежий",
    "собачий",   "кошачий",   "коровий", "бычий",     "овечий",    "козий",    "заячий",
    "телячий",   "поросячий", "щенячий", "лягушачий", "верблюжий", "лебяжий",  "олений",
    "тюлений",   "бараний",   "кабаний", "соболий",   "вороний",   "барсучий", "беличий",
    "черепаший", "паучий",    "рачий",   "тараканий", "сорочий",   "куний"};

bool takesSoftSign(std::string_view word) {
    return std::ranges::find(softSignAdjectives, text::toLower(word)) != softSignAdjectives.end();
}

Paradigm softSignParadigm(std::string_view word) {
    return {std::string(text::dropLast(word, 2)) + "ь", "е", "и", "я", "ю", "е", "и"};
}

Paradigm paradigmOf(std::string_view word) {
    return takesSoftSign(word) ? softSignParadigm(word) : regularParadigm(word);
}

std::string pluralEnding(const Paradigm& p, GrammaticalCase grammaticalCase) {
    switch (grammaticalCase) {
    case GrammaticalCase::Nominative:
    case GrammaticalCase::Accusative:
        return p.pluralNominative;
    case GrammaticalCase::Dative:
        return std::string(p.i) + "м";
    case GrammaticalCase::Genitive:
    case GrammaticalCase::Prepositional:
        return std::string(p.i) + "х";
    case GrammaticalCase::Instrumental:
        return std::string(p.i) + "ми";
    }
    return {};
}

std::string feminineEnding(const Paradigm& p, GrammaticalCase grammaticalCase) {
    switch (grammaticalCase) {
    case GrammaticalCase::Nominative:
        return p.feminineNominative;
    case GrammaticalCase::Accusative:
        return p.feminineAccusative;
    default:
        return std::string(p.o) + "й";
    }
}

// The neuter forms; the masculine ones differ only in the nominative and accusative.
std::string neuterEnding(const Paradigm& p, GrammaticalCase grammaticalCase) {
    switch (grammaticalCase) {
    case GrammaticalCase::Nominative:
    case GrammaticalCase::Accusative:
        return p.neuterNominative;
    case GrammaticalCase::Dative:
        return std::string(p.o) + "му";
    case GrammaticalCase::Genitive:
        return std::string(p.o) + "го";
    case GrammaticalCase::Prepositional:
        return std::string(p.o) + "м";
    case GrammaticalCase::Instrumental:
        return std::string(p.i) + "м";
    }
    return {};
}

std::string ending(const Paradigm& p, DeclensionLabel label) {
    switch (label.gender) {
    case Gender::Plural:
        return pluralEnding(p, label.grammaticalCase);
    case Gender::Feminine:
        return feminineEnding(p, label.grammaticalCase);
    case Gender::Masculine:
    case Gender::Neuter:
        return neuterEnding(p, label.grammaticalCase);
    }
    return {};
}

bool isDictionaryForm(DeclensionLabel label) {
    return label.gender == Gender::Masculine &&
           (label.grammaticalCase == GrammaticalCase::Nominative ||
            label.grammaticalCase == GrammaticalCase::Accusative);
}

} // namespace

std::string declineQuizAdjective(std::string_view word, std::string_view label) {
    const std::optional<DeclensionLabel> parsed = parseDeclensionLabel(label);
    if (!parsed) {
        return {};
    }
    if (isDictionaryForm(*parsed)) {
        return std::string(word);
    }
    const Paradigm paradigm = paradigmOf(word);
    return paradigm.stem + ending(paradigm, *parsed);
}

AcceptedAnswers adjectiveAnswers(std::string_view word, std::string_view label) {
    const std::optional<DeclensionLabel> parsed = parseDeclensionLabel(label);
    if (!parsed) {
        return {};
    }
    return declinedWordAnswers(*parsed, [word](DeclensionLabel form) {
        return declineQuizAdjective(word, labelText(form));
    });
}

} // namespace lexibor::words

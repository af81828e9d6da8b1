#include "quiz/words/adjective_declension.h"

#include "quiz/words/labels.h"
#include "text/letters.h"

namespace lexibor::words {
namespace {

// What every form of one adjective is made from: the stem, the link vowel O that starts the
// singular oblique endings (-ого, -ому, -ом, -ой), the link vowel I that starts the plural and
// instrumental endings (-ые, -ым, -ых, -ыми), and the endings of the nominative forms other than
// the masculine one.
struct Paradigm {
    std::string_view stem;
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

// Spelling rules: и after velars and sibilants, е for unstressed о after sibilants and ц.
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
        return {"е", "ы"};
    }
    return {"о", "ы"};
}

// Adjectives in -ний (синий, последний) are soft: синяя, синее, синего.
Paradigm regularParadigm(std::string_view word) {
    const bool soft = text::endsWithIgnoringCase(word, "ний");
    const std::string_view stem = text::dropLast(word, 2);
    const LinkVowels vowels = linkVowels(stem, text::lastLetters(word, 2), soft);
    return {stem,
            vowels.o,
            vowels.i,
            soft ? "яя" : "ая",
            soft ? "юю" : "ую",
            std::string(vowels.o) + "е",
            std::string(vowels.i) + "е"};
}

// третий keeps a soft sign before its endings and has short nominatives: третья, третье, третьи.
Paradigm thirdParadigm() {
    return {"треть", "е", "и", "я", "ю", "е", "и"};
}

Paradigm paradigmOf(std::string_view word) {
    return text::equalsIgnoringCase(word, "третий") ? thirdParadigm() : regularParadigm(word);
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
    return std::string(paradigm.stem) + ending(paradigm, *parsed);
}

} // namespace lexibor::words

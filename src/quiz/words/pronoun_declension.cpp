/*
 * Builds the asked form of a gender-and-case pronoun from its dictionary form. pronounForm sends
 * какой, такой and никакой to the adjective declension. It looks the other pronouns up in a table
 * of stems and hands those stems to declinePronoun, and returns any other word unchanged.
 * declinePronoun parses the label and picks either a nominative-accusative form or an oblique one,
 * each split by gender and then by case. Every form joins the stem, one of its vowels and an
 * ending.
 */
#include "quiz/words/pronoun_declension.h"

#include "quiz/words/adjective_declension.h"
#include "quiz/words/labels.h"
#include "text/letters.h"

#include <algorithm>
#include <array>

namespace lexibor::words {
namespace {

std::string join(std::string_view first, std::string_view second, std::string_view third = {}) {
    std::string joined;
    joined.reserve(first.size() + second.size() + third.size());
    joined.append(first).append(second).append(third);
    return joined;
}

// The stem of сей, whose nominative forms insert и: сия, сию, сие, сии.
bool isSeiStem(std::string_view stem) {
    // Only the whole stem "с" counts, ignoring case, so сам, whose stem merely starts with с,
    // keeps the regular endings.
    return text::equalsIgnoringCase(stem, "с");
}

// моя, наша, чья, вся: я after a vowel, a soft sign or с, otherwise а (ю and у likewise).
std::string feminineNominative(std::string_view stem, GrammaticalCase grammaticalCase) {
    const bool accusative = grammaticalCase == GrammaticalCase::Accusative;
    if (isSeiStem(stem)) {
        return join(stem, accusative ? "ию" : "ия");
    }
    // The choice rests on the stem's last letter: мо gives моя and мою, чь чья and вс вся, while
    // наш gives наша and нашу and эт gives эта.
    const bool soft = text::isOneOf(text::lastLetter(stem), "оьис");
    return join(stem, accusative ? (soft ? "ю" : "у") : (soft ? "я" : "а"));
}

// The nominative and accusative forms other than the masculine one.
std::string nominativeForm(const PronounStems& s, Gender gender, GrammaticalCase grammaticalCase) {
    switch (gender) {
    case Gender::Feminine:
        return feminineNominative(s.stem, grammaticalCase);
    case Gender::Neuter:
        // The neuter joins the stem and its neuter vowel (мо + ё = моё, эт + о = это), and the
        // plural joins the stem and its plural vowel (мо + и = мои, т + е = те).
        return isSeiStem(s.stem) ? join(s.stem, "ие") : join(s.stem, s.neuterVowel);
    default: // plural
        return isSeiStem(s.stem) ? join(s.stem, "ии") : join(s.stem, s.pluralVowel);
    }
}

std::string pluralObliqueForm(const PronounStems& s, GrammaticalCase grammaticalCase) {
    switch (grammaticalCase) {
    case GrammaticalCase::Dative:
        // The dative gives мо + и + м = моим, the instrumental т + е + ми = теми and the default
        // мо + и + х = моих.
        return join(s.stem, s.pluralVowel, "м");
    case GrammaticalCase::Instrumental:
        return join(s.stem, s.pluralVowel, "ми");
    default: // genitive and prepositional
        return join(s.stem, s.pluralVowel, "х");
    }
}

// The masculine and neuter forms of the dative, genitive, prepositional and instrumental.
std::string singularObliqueForm(const PronounStems& s, GrammaticalCase grammaticalCase) {
    switch (grammaticalCase) {
    case GrammaticalCase::Dative:
        return join(s.stem, s.obliqueVowel, "му");
    case GrammaticalCase::Genitive:
        return join(s.stem, s.obliqueVowel, "го");
    case GrammaticalCase::Prepositional:
        // The prepositional takes the neuter vowel, not the oblique one: мо + ё + м = моём, т + о
        // + м = том.
        return join(s.stem, s.neuterVowel, "м");
    default: // instrumental
        // The instrumental takes the plural vowel: мо + и + м = моим, т + е + м = тем, вс + е + м
        // = всем.
        return join(s.stem, s.pluralVowel, "м");
    }
}

std::string obliqueForm(const PronounStems& s, DeclensionLabel label) {
    switch (label.gender) {
    case Gender::Feminine:
        // Every oblique feminine case has the one form: мо + е + й = моей, т + о + й = той.
        return join(s.stem, s.obliqueVowel, "й");
    case Gender::Plural:
        return pluralObliqueForm(s, label.grammaticalCase);
    default: // masculine and neuter
        return singularObliqueForm(s, label.grammaticalCase);
    }
}

struct DeclinedPronoun {
    std::string_view dictionaryForm;
    PronounStems stems;
};

// Each entry gives the stem, then the plural, oblique and neuter vowels in PronounStems' order.
// The lookup compares dictionary forms ignoring case and takes the first match.
constexpr std::array declinedPronouns{
    DeclinedPronoun{"мой", {"мо", "и", "е", "ё"}},
    DeclinedPronoun{"твой", {"тво", "и", "е", "ё"}},
    DeclinedPronoun{"свой", {"сво", "и", "е", "ё"}},
    DeclinedPronoun{"наш", {"наш", "и", "е", "е"}},
    DeclinedPronoun{"ваш", {"ваш", "и", "е", "е"}},
    DeclinedPronoun{"чей", {"чь", "и", "е", "ё"}},
    DeclinedPronoun{"ничей", {"ничь", "и", "е", "ё"}},
    DeclinedPronoun{"этот", {"эт", "и", "о", "о"}},
    DeclinedPronoun{"сей", {"с", "и", "е", "ё"}},
    DeclinedPronoun{"тот", {"т", "е", "о", "о"}},
    DeclinedPronoun{"весь", {"вс", "е", "е", "ё"}},
    DeclinedPronoun{"сам", {"сам", "и", "о", "о"}},
};

constexpr std::array<std::string_view, 3> adjectivalPronouns{"какой", "такой", "никакой"};

} // namespace

// The accusative is built like the nominative. The masculine form is the dictionaryForm text as
// given, so its spelling and letter case are the caller's.
std::string declinePronoun(const PronounStems& stems, std::string_view label,
                           std::string_view dictionaryForm) {
    const std::optional<DeclensionLabel> parsed = parseDeclensionLabel(label);
    if (!parsed) {
        return {};
    }
    const bool nominative = parsed->grammaticalCase == GrammaticalCase::Nominative ||
                            parsed->grammaticalCase == GrammaticalCase::Accusative;
    if (!nominative) {
        return obliqueForm(stems, *parsed);
    }
    if (parsed->gender == Gender::Masculine) {
        return std::string(dictionaryForm);
    }
    return nominativeForm(stems, parsed->gender, parsed->grammaticalCase);
}

std::string pronounForm(std::string_view dictionaryForm, std::string_view label) {
    const auto sameWord = [dictionaryForm](std::string_view word) {
        return text::equalsIgnoringCase(word, dictionaryForm);
    };
    if (std::ranges::any_of(adjectivalPronouns, sameWord)) {
        return declineQuizAdjective(dictionaryForm, label);
    }
    const auto declined = std::ranges::find_if(
        declinedPronouns, [&](const DeclinedPronoun& p) { return sameWord(p.dictionaryForm); });
    if (declined != declinedPronouns.end()) {
        return declinePronoun(declined->stems, label, dictionaryForm);
    }
    return std::string(dictionaryForm);
}

AcceptedAnswers pronounAnswers(std::string_view word, std::string_view label) {
    const std::optional<DeclensionLabel> parsed = parseDeclensionLabel(label);
    // A label that does not parse is taken as naming a case alone. The Instrumental check ignores
    // letter case and adds a longer form only when a first answer exists.
    if (!parsed) {
        AcceptedAnswers answers;
        addAnswer(answers, pronounForm(word, label));
        if (!answers.empty() && text::equalsIgnoringCase(label, "Instrumental")) {
            addAnswer(answers, longInstrumental(answers.front()));
        }
        return answers;
    }
    // declinedWordAnswers gets a callback that turns each label it asks for back into text and
    // declines the same word through pronounForm.
    AcceptedAnswers answers = declinedWordAnswers(
        *parsed, [word](DeclensionLabel form) { return pronounForm(word, labelText(form)); });
    if (text::equalsIgnoringCase(word, "сам") &&
        *parsed == DeclensionLabel{Gender::Feminine, GrammaticalCase::Accusative}) {
        addAnswer(answers, "самоё"); // the bookish accusative beside саму
    }
    return answers;
}

} // namespace lexibor::words

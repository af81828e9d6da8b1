/*
 * AutoGuess for ordinary and indeclinable nouns; adjective-like nouns are passed on to
 * declineAdjectivalNoun. guessNounForms strips stress marks and chooses by declension. declineNoun
 * runs a singular stage by gender that reports whether the plural is hard or soft, and then a
 * plural stage built on whatever the nominative plural box holds. Most forms a stage reaches are
 * overwritten, but some plural forms the learner typed are kept where the rules write only into an
 * empty box.
 */
#include "entry/morph/noun_declension.h"

#include "entry/morph/adjectival_noun_declension.h"
#include "text/letters.h"

#include <algorithm>
#include <array>
#include <span>

namespace lexibor::morph {
namespace {

// Chooses the plural endings: Soft gives -ям, -ях, -ями and the soft genitive rules, and Hard
// gives -ам, -ах, -ами and the hard ones.
enum class PluralType { Hard, Soft };

// The first five forms of the box order are the singular ones.
constexpr std::size_t singularFieldCount = 5;

// These sets are tested with isOneOf against a single letter: for example, a masculine ending in ь
// or й is declined as soft.
constexpr std::string_view softMasculine = "ьй";
constexpr std::string_view sibilantOrVelar = "жчшщгкх";
constexpr std::string_view softFeminine = "ья";
constexpr std::string_view sibilant = "жчшщ";
// Endings of the dictionary form whose genitive plural is -ий.
constexpr std::array<std::string_view, 4> genitiveInIy{"ия", "ие", "ье", "ии"};

// The four oblique singular cases share one base. The accusative is left to the caller.
void writeSingularCases(NounForms& forms, std::string_view base, std::string_view dative,
                        std::string_view genitive, std::string_view prepositional,
                        std::string_view instrumental) {
    forms.DatSing = joined(base, dative);
    forms.GenSing = joined(base, genitive);
    forms.PreSing = joined(base, prepositional);
    forms.InsSing = joined(base, instrumental);
}

// A singular-only noun keeps whatever its nominative plural box holds. declinePlural is never
// called for such a noun.
void writeNominativePlural(NounForms& forms, const NounOptions& options, std::string text) {
    if (!options.singularOnly) {
        forms.NomPlur = std::move(text);
    }
}

// For "конь" the soft branch gives коню, коня, коне, конем and the plural кони. For "стол" the
// hard branch gives столу, стола, столе, столом and, when the plural box is empty, столы.
PluralType declineMasculine(std::string_view word, const NounOptions& options, NounForms& forms) {
    const std::string_view stem = text::dropLast(word, 1);
    const std::string_view last = text::lastLetter(word);
    PluralType type = PluralType::Hard;
    if (text::isOneOf(last, softMasculine)) {
        writeSingularCases(forms, stem, "ю", "я", "е", "ем");
        writeNominativePlural(forms, options, joined(stem, "и"));
        type = PluralType::Soft;
    } else {
        writeSingularCases(forms, word, "у", "а", "е", "ом");
        // An irregular plural the learner typed survives for ordinary hard stems.
        const bool alwaysWritten = text::isOneOf(last, sibilantOrVelar);
        // After a sibilant or velar the plural in и replaces whatever the box held: "врач" gives
        // врачи.
        if (alwaysWritten || forms.NomPlur.empty()) {
            writeNominativePlural(forms, options, joined(word, alwaysWritten ? "и" : "ы"));
        }
    }
    // The accusative was set to the dictionary form before this call and changes only for an
    // animate masculine.
    if (options.animate) {
        forms.AccSing = forms.GenSing;
    }
    return type;
}

PluralType declineFeminine(std::string_view word, const NounOptions& options, NounForms& forms) {
    const std::string_view stem = text::dropLast(word, 1);
    const std::string_view last = text::lastLetter(word);
    const std::string_view stemLast = text::lastLetter(stem);
    // The soft sign keeps the accusative equal to the word, so "ночь" gives ночь and ночью.
    // "неделя" gives неделю and неделей.
    if (text::isOneOf(last, softFeminine)) {
        const bool softSign = text::isOneOf(last, "ь");
        forms.AccSing = softSign ? std::string(word) : joined(stem, "ю");
        forms.InsSing = joined(stem, softSign ? "ью" : "ей");
        forms.DatSing = joined(stem, text::isOneOf(stemLast, "и") ? "е" : "и");
        forms.GenSing = joined(stem, "и");
        forms.PreSing = joined(stem, "е");
        writeNominativePlural(forms, options, joined(stem, "и"));
        return PluralType::Soft;
    }
    // "книга" has the velar г before its ending, so its genitive is книги, and the nominative
    // plural copies it. "лампа" gives лампы.
    forms.AccSing = joined(stem, "у");
    forms.DatSing = joined(stem, "е");
    forms.GenSing = joined(stem, text::isOneOf(stemLast, sibilantOrVelar) ? "и" : "ы");
    forms.PreSing = joined(stem, "е");
    forms.InsSing = joined(stem, "ой");
    writeNominativePlural(forms, options, forms.GenSing);
    return PluralType::Hard;
}

// This branch handles every gender other than masculine and feminine. A word in е is soft: "поле"
// gives полю, поля, поле, полем and поля. Any other last letter is dropped as the ending: "окно"
// gives окну, окна, окне, окном and окна.
PluralType declineNeuter(std::string_view word, const NounOptions& options, NounForms& forms) {
    const std::string_view stem = text::dropLast(word, 1);
    if (text::isOneOf(text::lastLetter(word), "е")) {
        const bool stemInI = text::isOneOf(text::lastLetter(stem), "и");
        writeSingularCases(forms, stem, "ю", "я", stemInI ? "и" : "е", "ем");
        writeNominativePlural(forms, options, joined(stem, "я"));
        return PluralType::Soft;
    }
    writeSingularCases(forms, stem, "у", "а", "е", "ом");
    writeNominativePlural(forms, options, joined(stem, "а"));
    return PluralType::Hard;
}

// The accusative starts as the dictionary form, and the gender branches overwrite it only where it
// differs.
PluralType declineSingular(std::string_view word, const NounOptions& options, NounForms& forms) {
    forms.AccSing = std::string(word);
    switch (options.gender) {
    case NounGender::Masculine:
        return declineMasculine(word, options, forms);
    case NounGender::Feminine:
        return declineFeminine(word, options, forms);
    default:
        return declineNeuter(word, options, forms);
    }
}

// The soft genitive plural: -ий from the word itself always, the other endings only into an empty
// box.
void writeSoftGenitivePlural(std::string_view word, std::string_view pluralStem, NounForms& forms) {
    const std::string ending = lowerEnding(word, 2);
    const std::string_view beforeEnding = text::dropLast(word, 2);
    // An ending from the list always writes -ий onto the word without its ending and overwrites
    // the box: "здание" gives зданий.
    if (std::ranges::find(genitiveInIy, ending) != genitiveInIy.end()) {
        forms.GenPlur = joined(beforeEnding, "ий");
    }
    // A genitive plural already in the box, whether the learner typed it or the -ий rule just
    // wrote it, is kept.
    if (!forms.GenPlur.empty()) {
        return;
    }
    const std::string_view last = text::lastLetter(word);
    if (text::isOneOf(last, "ье")) {
        forms.GenPlur = joined(pluralStem, "ей");
    } else if (text::isOneOf(last, "й")) {
        forms.GenPlur = joined(pluralStem, "ев");
    } else if (text::isOneOf(last, "я")) {
        // "семья" ends in ья and gives семей. "неделя" takes its plural stem from недели and gives
        // недель.
        forms.GenPlur = ending == "ья" ? joined(beforeEnding, "ей") : joined(pluralStem, "ь");
    }
}

void writeHardGenitivePlural(const NounOptions& options, std::string_view pluralStem,
                             NounForms& forms) {
    // Any noun that is not masculine takes the bare plural stem, including a plural-only noun:
    // книги gives книг.
    if (options.gender != NounGender::Masculine) {
        forms.GenPlur = std::string(pluralStem);
        return;
    }
    // The masculine stem decides the ending: столы gives столов, and врачи gives врачей.
    const bool sibilantStem = text::isOneOf(text::lastLetter(pluralStem), sibilant);
    forms.GenPlur = joined(pluralStem, sibilantStem ? "ей" : "ов");
}

void declinePlural(std::string_view word, const NounOptions& options, PluralType type,
                   NounForms& forms) {
    // A plural-only noun is its own nominative plural, and its last letter overrides the type
    // passed in: ы makes it hard, and any other letter makes it soft.
    if (options.gender == NounGender::Plural) {
        forms.NomPlur = std::string(word);
        type = text::isOneOf(text::lastLetter(word), "ы") ? PluralType::Hard : PluralType::Soft;
    }
    // The plural stem is the nominative plural without its last letter. An empty or one-letter box
    // leaves no stem, so every plural case keeps what it held.
    if (text::letterCount(forms.NomPlur) < 2) {
        return;
    }
    const std::string pluralStem(text::dropLast(forms.NomPlur, 1));
    if (type == PluralType::Soft) {
        forms.DatPlur = joined(pluralStem, "ям");
        forms.PrePlur = joined(pluralStem, "ях");
        forms.InsPlur = joined(pluralStem, "ями");
        writeSoftGenitivePlural(word, pluralStem, forms);
    } else {
        forms.DatPlur = joined(pluralStem, "ам");
        forms.PrePlur = joined(pluralStem, "ах");
        forms.InsPlur = joined(pluralStem, "ами");
        writeHardGenitivePlural(options, pluralStem, forms);
    }
    // Any animate noun takes the genitive plural as its accusative plural.
    forms.AccPlur = options.animate ? forms.GenPlur : forms.NomPlur;
}

} // namespace

// A stress mark is no letter of the word: the rules read the word without its marks.
NounForms guessNounForms(std::string_view markedWord, const NounOptions& options, NounForms forms) {
    const std::string word = text::withoutStressMarks(markedWord);
    if (options.declension == NounDeclension::Declinable) {
        return declineNoun(word, options, std::move(forms));
    }
    if (options.declension == NounDeclension::Indeclinable) {
        return copyIndeclinable(word, options, std::move(forms));
    }
    // Any declension other than Declinable and Indeclinable is treated as adjectival.
    return declineAdjectivalNoun(word, options, std::move(forms));
}

// The first five fields of nounFields count as singular. They are filled unless the noun is
// plural-only, and the rest are filled unless it is singular-only.
NounForms copyIndeclinable(std::string_view word, const NounOptions& options, NounForms forms) {
    const std::span<const Field<NounForms>> fields(nounFields);
    if (options.gender != NounGender::Plural) {
        for (const auto& field : fields.first(singularFieldCount)) {
            forms.*field.member = std::string(word);
        }
    }
    if (!options.singularOnly) {
        for (const auto& field : fields.subspan(singularFieldCount)) {
            forms.*field.member = std::string(word);
        }
    }
    return forms;
}

NounForms declineNoun(std::string_view word, const NounOptions& options, NounForms forms) {
    // A word of fewer than two letters has no ending to cut, so the forms come back unchanged.
    if (text::letterCount(word) < 2) {
        return forms;
    }
    // Soft is only a default for a plural-only noun, and declinePlural replaces it according to
    // the word's last letter.
    PluralType type = PluralType::Soft;
    if (options.gender != NounGender::Plural) {
        type = declineSingular(word, options, forms);
    }
    if (!options.singularOnly) {
        declinePlural(word, options, type, forms);
    }
    return forms;
}

} // namespace lexibor::morph

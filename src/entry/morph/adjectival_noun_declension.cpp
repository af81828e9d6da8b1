/*
 * Declines nouns that decline like adjectives by cutting off the two-letter ending and appending
 * hard or soft adjective endings. Whether the ending is soft is decided once and carried in
 * AdjectivalStem. declineAdjectivalNoun runs the singular stage unless the gender is Plural, and
 * the plural stage unless the noun is singular-only.
 */
#include "entry/morph/adjectival_noun_declension.h"

#include "text/letters.h"

namespace lexibor::morph {
namespace {

// A two-letter ending is soft when it is a piece of this string: ий, яя and ее in practice.
constexpr std::string_view softEndings = "ийяяее";

struct AdjectivalStem {
    std::string_view stem;
    bool soft = false;

    // For example, "синий" has the stem "син" and a soft ending, so with("ому", "ему") gives
    // "синему".
    std::string with(std::string_view hardEnding, std::string_view softEnding) const {
        return joined(stem, soft ? softEnding : hardEnding);
    }
};

void declineSingular(std::string_view word, const NounOptions& options, const AdjectivalStem& base,
                     NounForms& forms) {
    // Dative, genitive, prepositional and instrumental share one feminine form. For "столовая",
    // "ая" is no piece of the soft string, so all four become "столовой" and the accusative
    // becomes "столовую".
    if (options.gender == NounGender::Feminine) {
        forms.AccSing = base.with("ую", "юю");
        forms.DatSing = base.with("ой", "ей");
        forms.GenSing = forms.DatSing;
        forms.PreSing = forms.DatSing;
        forms.InsSing = forms.DatSing;
        return;
    }
    forms.DatSing = base.with("ому", "ему");
    forms.GenSing = base.with("ого", "его");
    forms.PreSing = base.with("ом", "ем");
    forms.InsSing = base.with("ым", "им");
    // Only an animate masculine takes the genitive as its accusative. Every other singular keeps
    // the dictionary form as its accusative.
    const bool animateMasculine = options.animate && options.gender == NounGender::Masculine;
    forms.AccSing = animateMasculine ? forms.GenSing : std::string(word);
}

void declinePlural(const NounOptions& options, const AdjectivalStem& base, NounForms& forms) {
    forms.NomPlur = base.with("ые", "ие");
    forms.DatPlur = base.with("ым", "им");
    forms.GenPlur = base.with("ых", "их");
    forms.PrePlur = forms.GenPlur;
    forms.InsPlur = base.with("ыми", "ими");
    // Animacy alone decides here: any animate noun, whatever its gender, takes the genitive plural
    // as its accusative plural.
    forms.AccPlur = options.animate ? forms.GenPlur : forms.NomPlur;
}

} // namespace

NounForms declineAdjectivalNoun(std::string_view word, const NounOptions& options,
                                NounForms forms) {
    // A word this short leaves no stem to cut, so the forms come back unchanged.
    if (text::letterCount(word) < 2) {
        return forms;
    }
    const AdjectivalStem base{text::dropLast(word, 2), occursIn(lowerEnding(word, 2), softEndings)};
    if (options.gender != NounGender::Plural) {
        declineSingular(word, options, base, forms);
    }
    if (!options.singularOnly) {
        declinePlural(options, base, forms);
    }
    return forms;
}

} // namespace lexibor::morph

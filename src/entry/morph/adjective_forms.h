#pragma once

// AutoGuess for adjectives: simple comparative and superlative, and the four short forms, from
// the dictionary form (the long masculine form, or the short masculine form of an adjective that
// has only short forms).

#include "entry/morph/word_pieces.h"

#include <array>
#include <string>
#include <string_view>

namespace lexibor::morph {

// Form type option of the adjective window; the values are the stored codes.
enum class AdjectiveFormType { Both = 0, LongOnly = 1, ShortOnly = 2 };

struct AdjectiveForms {
    std::string Comp;
    std::string Super;
    std::string ShortMas;
    std::string ShortFem;
    std::string ShortNeu;
    std::string ShortPlu;

    bool operator==(const AdjectiveForms&) const = default;
};

// The forms in the window's box order (boxes 0-5).
inline constexpr std::array<Field<AdjectiveForms>, 6> adjectiveFields{{
    {"Comp", &AdjectiveForms::Comp},
    {"Super", &AdjectiveForms::Super},
    {"ShortMas", &AdjectiveForms::ShortMas},
    {"ShortFem", &AdjectiveForms::ShortFem},
    {"ShortNeu", &AdjectiveForms::ShortNeu},
    {"ShortPlu", &AdjectiveForms::ShortPlu},
}};

// Returns the forms for the dictionary form and form type; forms of a step that does not run keep
// their text. The comparative step runs for a word of at least four letters whose two letters
// before the ending are not one of ск, ко, ов, ве, ев; the short forms need at least two letters.
// Stress marks in the word are left out.
AdjectiveForms guessAdjectiveForms(std::string_view word, AdjectiveFormType type,
                                   AdjectiveForms forms);

} // namespace lexibor::morph

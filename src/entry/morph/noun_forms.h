#pragma once

// The noun window's options and its eleven case forms, shared by the ordinary and the adjectival
// declension rules.

#include "entry/morph/word_pieces.h"

#include <array>
#include <string>

namespace lexibor::morph {

// Gender option of the noun window; the values are the stored codes. Plural marks a plural-only
// noun, whose dictionary form is its nominative plural. A window with no gender chosen passes
// Neuter: every rule treats the two alike.
enum class NounGender { Masculine = 0, Feminine = 1, Neuter = 2, Plural = 3 };

// Declension option of the noun window; the values are the stored codes. A window with no
// declension chosen passes Adjectival, which is what AutoGuess runs then.
enum class NounDeclension { Declinable = 0, Indeclinable = 1, Adjectival = 2 };

struct NounOptions {
    NounGender gender = NounGender::Masculine;
    bool animate = false;
    bool singularOnly = false;
    NounDeclension declension = NounDeclension::Declinable;
};

// The case forms besides the nominative singular, named after their list columns. The nominative
// singular is the dictionary form itself, shown by the window whenever the gender is not Plural.
struct NounForms {
    std::string AccSing;
    std::string DatSing;
    std::string GenSing;
    std::string PreSing;
    std::string InsSing;
    std::string NomPlur;
    std::string AccPlur;
    std::string DatPlur;
    std::string GenPlur;
    std::string PrePlur;
    std::string InsPlur;

    bool operator==(const NounForms&) const = default;
};

// The forms in the window's box order (boxes 0-10).
inline constexpr std::array<Field<NounForms>, 11> nounFields{{
    {"AccSing", &NounForms::AccSing},
    {"DatSing", &NounForms::DatSing},
    {"GenSing", &NounForms::GenSing},
    {"PreSing", &NounForms::PreSing},
    {"InsSing", &NounForms::InsSing},
    {"NomPlur", &NounForms::NomPlur},
    {"AccPlur", &NounForms::AccPlur},
    {"DatPlur", &NounForms::DatPlur},
    {"GenPlur", &NounForms::GenPlur},
    {"PrePlur", &NounForms::PrePlur},
    {"InsPlur", &NounForms::InsPlur},
}};

} // namespace lexibor::morph

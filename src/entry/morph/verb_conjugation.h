#pragma once

// AutoGuess for verbs: present (or future) tense, past tense, participles, imperatives and verbal
// adverb from the infinitive, by its last two to five letters.

#include "entry/morph/word_pieces.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lexibor::morph {

// How the dictionary form carries the reflexive ending; the values are the stored codes.
enum class Reflex { None = 0, Parenthesised = 1, Plain = 2 };

// The aspect option of the verb window; the values are the option indexes.
enum class Aspect { Perfective = 0, Imperfective = 1 };

// "(ся)" at the end gives Parenthesised, else "ся" gives Plain, else None (also for -сь). Stress
// marks are left out.
Reflex reflexOf(std::string_view dictionaryForm);

// The infinitive without its reflexive ending, and the reflexive suffixes the forms take: after
// an ending in a consonant, after one in a vowel, and after the past verbal adverb's -в.
struct VerbParts {
    std::string_view infinitive;
    std::string_view afterConsonant;
    std::string_view afterVowel;
    std::string_view afterAdverb;
};

// Views into `dictionaryForm` and into literals. A form shorter than its reflexive ending gives an
// empty infinitive.
VerbParts verbParts(std::string_view dictionaryForm, Reflex reflex);

struct VerbForms {
    std::string Ya;
    std::string Ty;
    std::string Him;
    std::string My;
    std::string Vy;
    std::string Oni;
    std::string PastMale;
    std::string PastFem;
    std::string PastNeut;
    std::string PastPlur;
    std::string ActPre;
    std::string ActPast;
    std::string PasPre;
    std::string PasPast;
    std::string Imper1;
    std::string Imper2;
    std::string Adverb;

    bool operator==(const VerbForms&) const = default;
};

// The forms in the column order of the list.
inline constexpr std::array<Field<VerbForms>, 17> verbFields{{
    {"Ya", &VerbForms::Ya},
    {"Ty", &VerbForms::Ty},
    {"Him", &VerbForms::Him},
    {"My", &VerbForms::My},
    {"Vy", &VerbForms::Vy},
    {"Oni", &VerbForms::Oni},
    {"PastMale", &VerbForms::PastMale},
    {"PastFem", &VerbForms::PastFem},
    {"PastNeut", &VerbForms::PastNeut},
    {"PastPlur", &VerbForms::PastPlur},
    {"ActPre", &VerbForms::ActPre},
    {"ActPast", &VerbForms::ActPast},
    {"PasPre", &VerbForms::PasPre},
    {"PasPast", &VerbForms::PasPast},
    {"Imper1", &VerbForms::Imper1},
    {"Imper2", &VerbForms::Imper2},
    {"Adverb", &VerbForms::Adverb},
}};

struct VerbGuess {
    VerbForms forms;
    // The first-person stem of a second-conjugation verb, when this run worked one out; the
    // window keeps the one it remembered otherwise.
    std::optional<std::string> firstPersonStem;
};

// One AutoGuess run. Forms no rule of the run writes keep their text: an infinitive outside the
// class table gets no present tense, and a rule whose stem would be empty writes nothing. Stress
// marks in the dictionary form are left out.
VerbGuess guessVerbForms(std::string_view dictionaryForm, Reflex reflex, Aspect aspect,
                         VerbForms forms);

} // namespace lexibor::morph

#pragma once

// Quiz-time declension of the pronouns that change with gender and case (мой, этот, весь ...).
// The pronoun quiz stores their dictionary forms only and makes the asked form from them.

#include "quiz/words/accepted_answers.h"

#include <string>
#include <string_view>

namespace lexibor::words {

// What a pronoun's forms are built from: its stem and the vowels that follow the stem in the
// plural (мо-и), in the singular oblique cases (мо-е-го) and in the neuter (мо-ё).
struct PronounStems {
    std::string_view stem;
    std::string_view pluralVowel;
    std::string_view obliqueVowel;
    std::string_view neuterVowel;
};

// The form of a pronoun for a declension label; the masculine nominative and accusative are the
// dictionary form itself. Empty text when the label is not one of the 24 declension labels.
std::string declinePronoun(const PronounStems& stems, std::string_view label,
                           std::string_view dictionaryForm);

// The expected answer of the pronoun quiz: the form of the pronoun whose dictionary form is given
// (trimmed, lower case) for the label. какой, такой and никакой decline like adjectives; the
// pronouns that do not change (их, её, его) and any unknown word come back unchanged.
std::string pronounForm(std::string_view dictionaryForm, std::string_view label);

// Every answer the pronoun quiz accepts, pronounForm's first. For a declension label: also the
// animate accusative (моего, моих), the longer feminine instrumental (моею) and самоё beside
// саму. For a label that names a case only, as the built-in pronoun table's personal pronouns
// have, the word is the form itself: also the longer instrumental (мною, тобою, собою, ею).
AcceptedAnswers pronounAnswers(std::string_view word, std::string_view label);

} // namespace lexibor::words

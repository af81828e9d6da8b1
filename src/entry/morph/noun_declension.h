#pragma once

// AutoGuess for nouns. Each function takes the dictionary form exactly as the window shows it, the
// window's options and the current text of the case boxes, and returns the new text of the boxes;
// a box that no rule of the run writes keeps its text.

#include "entry/morph/noun_forms.h"

#include <string_view>

namespace lexibor::morph {

// The AutoGuess command: ordinary, indeclinable or adjectival declension by the declension option.
// Stress marks in the word are left out.
NounForms guessNounForms(std::string_view word, const NounOptions& options, NounForms forms);

// Indeclinable nouns: every case form is the dictionary form (the plural ones unless the noun is
// singular only, the singular ones unless it is plural-only).
NounForms copyIndeclinable(std::string_view word, const NounOptions& options, NounForms forms);

// Ordinary declension by the last letters of the word, its stem and its nominative plural. A word
// of fewer than two letters is left alone, and so is the plural of a nominative plural of fewer
// than two letters. A masculine nominative plural in -ы is only written into an empty box, and the
// soft genitive plural (other than -ий) only into an empty box, so a learner's text survives.
NounForms declineNoun(std::string_view word, const NounOptions& options, NounForms forms);

} // namespace lexibor::morph

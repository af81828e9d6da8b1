#pragma once

// AutoGuess for nouns that decline like adjectives (рабочий, столовая, животное, выходные): the
// two-letter adjective ending is cut off and hard or soft adjective endings are appended.

#include "entry/morph/noun_forms.h"

#include <string_view>

namespace lexibor::morph {

// Returns the case forms for the dictionary form and the noun window's options. Every form of a
// stage that runs is overwritten; a word of fewer than two letters is left alone.
NounForms declineAdjectivalNoun(std::string_view word, const NounOptions& options, NounForms forms);

} // namespace lexibor::morph

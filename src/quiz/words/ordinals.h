#pragma once

// Ordinal numbers (двадцать первый, тысяча пятисотый) written out in Russian words, in the gender
// and case a declension label asks for.

#include <string>
#include <string_view>

namespace lexibor::words {

// The ordinal of a number from 1 up, as the numeral quiz expects it: the leading words as a
// masculine nominative cardinal, one blank, and the last word as an ordinal adjective declined
// for the label. numToOrdinal("21", "Feminine Genitive") == "двадцать первой". A number whose
// last word is its only word starts with the blank (" третий"); the quiz trims answers.
// Scale words join the numeral before them into one word (25 000 gives "двадцать
// пятитысячный"). Empty text for 0 and for what normaliseNumber rejects.
std::string numToOrdinal(std::string_view number, std::string_view label);

} // namespace lexibor::words

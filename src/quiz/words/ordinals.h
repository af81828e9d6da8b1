#pragma once

// Ordinal numbers (двадцать первый, тысяча пятисотый) written out in Russian words, in the gender
// and case a declension label asks for.

#include "quiz/words/accepted_answers.h"

#include <string>
#include <string_view>

namespace lexibor::words {

// The ordinal of a number from 1 up: the leading words as a masculine nominative cardinal, one
// blank, and the last word as an ordinal adjective declined for the label.
// numToOrdinal("21", "Feminine Genitive") == "двадцать первой". A round thousand or million
// makes one word of its whole count and the scale word (25 000 gives "двадцатипятитысячный",
// 2 021 000 "два миллиона двадцатиоднотысячный"). A number whose last word is its only word
// starts with the blank (" третий"). Empty text for 0, for what normaliseNumber rejects and for
// a text that is not one of the 24 labels.
std::string numToOrdinal(std::string_view number, std::string_view label);

// Every answer the ordinal quiz accepts, without the leading blank, the shown one first: the
// leading words in every spelling cardinalAnswers accepts, the last in every one
// adjectiveAnswers accepts (тысяча первого beside тысяча первый in the masculine accusative).
AcceptedAnswers ordinalAnswers(std::string_view number, std::string_view label);

} // namespace lexibor::words

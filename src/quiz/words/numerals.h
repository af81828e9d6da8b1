#pragma once

// Cardinal numbers written out in Russian words, in the case and gender a declension label asks
// for. The numeral quizzes judge the learner's answer against this text.

#include <optional>
#include <string>
#include <string_view>

namespace lexibor::words {

// The number's plain decimal digits: surrounding blanks and leading zeros dropped, and any other
// decimal spelling of a whole number read as that number ("007" gives "7", "1e3" gives "1000").
// Nothing when the text is not a whole number from 0 to 999 999 999 999 999.
std::optional<std::string> normaliseNumber(std::string_view text);

// The number in words, in the case the label mentions (a label that mentions none of
// "Nominative", "Accusative", "Instrumental", "Dative", "Genitive" counts as prepositional) and,
// for one and two, its gender: numToText("58", "Masculine Genitive") == "пятидесяти восьми".
// Higher scale words carry their own count (2 000 is "две тысячи" in every gender) and a lone 1
// before a scale word is left out (1 000 is "тысяча", 21 000 "двадцать тысяча").
// Empty text when normaliseNumber rejects the number.
std::string numToText(std::string_view number, std::string_view label);

} // namespace lexibor::words

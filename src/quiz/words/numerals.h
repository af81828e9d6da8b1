#pragma once

// Cardinal numbers written out in Russian words, in the case and gender a declension label asks
// for. The numeral quizzes judge the learner's answer against this text.

#include "quiz/words/accepted_answers.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexibor::words {

// The number's plain decimal digits: surrounding blanks and leading zeros dropped, and any other
// decimal spelling of a whole number read as that number ("007" gives "7", "1e3" gives "1000").
// Nothing when the text is not a whole number from 0 to 999 999 999 999 999.
std::optional<std::string> normaliseNumber(std::string_view text);

// The number in words, in the case of the label and, for a last word one or two, its gender:
// numToText("58", "Masculine Genitive") == "пятидесяти восьми". The count before a scale word
// agrees with it (двадцать одна тысяча, две тысячи, двадцать один миллион), and a count of
// exactly one is left out (1 000 is "тысяча", 1 000 000 "миллион"); zero is ноль, declined.
// A text that is not one of the 24 labels is read by the words it mentions: no case word counts
// as prepositional. Empty text when normaliseNumber rejects the number.
std::string numToText(std::string_view number, std::string_view label);

// Every answer the cardinal quiz accepts, numToText's first: also нуль for ноль, восемью for
// восьмью (восемьюдесятью, восемьюстами), тысячью for тысячей, одною for одной, "одна тысяча"
// and "один миллион" for a bare scale word, and in the accusative the animate forms of a final
// один or одни and of a lone 2, 3 or 4 (одного, двух). No answer when the number is rejected.
AcceptedAnswers cardinalAnswers(std::string_view number, std::string_view label);

} // namespace lexibor::words

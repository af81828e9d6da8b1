#pragma once

// Judging a typed answer against the expected one. Square-bracketed notes are left out, commas
// separate alternatives, and letters compare without regard to case, with ё the same as е (Russian
// is commonly written without ё, so either spelling of a word is right) and without stress marks
// (a combining acute or grave accent, as in кни́га, which teaching texts add).

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexibor::quiz {

// The text as answers are compared: lower case, ё written as е, stress marks left out.
std::string comparableText(std::string_view text);

// The text without its square-bracketed notes, trimmed: "to wash [oneself]" gives "to wash". A
// "[" without a closing "]" after it cuts the text there.
std::string withoutNotes(std::string_view text);

// The comma-separated parts of a text, each trimmed; one empty part for empty text.
std::vector<std::string> answerParts(std::string_view text);

// Right when every part of the response, notes left out, is one of the parts of the expected
// answer: "кого" and "кого, что" answer "что, кого"; "кого, чем" does not.
bool isRightAnswer(std::string_view response, std::string_view expected);

// Right when every part of the response is a part of one of the accepted answers: "новою" answers
// {"новой", "новою"}.
bool isRightAnswer(std::string_view response, std::span<const std::string> accepted);

} // namespace lexibor::quiz

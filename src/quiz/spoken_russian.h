#pragma once

// What a quiz says aloud once a question is judged: the Russian of the question. Said only after
// judging, it never gives the answer away.

#include <string>
#include <string_view>

namespace lexibor::quiz {

// Whether the text holds a Russian (Cyrillic) letter.
bool isRussian(std::string_view text);

// The answer when it is Russian (a translation into Russian, a form, the question words of a
// case), otherwise the question when that is Russian (a translation into English); empty when
// neither holds a Russian letter.
std::string spokenRussian(std::string_view question, std::string_view answer);

} // namespace lexibor::quiz

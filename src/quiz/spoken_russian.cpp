#include "quiz/spoken_russian.h"

namespace lexibor::quiz {

// Cyrillic letters (U+0400 … U+04FF) start with one of these bytes in UTF-8, and nothing else does.
bool isRussian(std::string_view text) {
    return text.find_first_of("\xD0\xD1\xD2\xD3") != std::string_view::npos;
}

std::string spokenRussian(std::string_view question, std::string_view answer) {
    if (isRussian(answer)) {
        return std::string(answer);
    }
    return isRussian(question) ? std::string(question) : std::string();
}

} // namespace lexibor::quiz

#include "quiz/answer_judging.h"

#include "text/letters.h"

#include <algorithm>

namespace lexibor::quiz {

std::string comparableText(std::string_view text) {
    std::string lower = text::toLower(text);
    static constexpr std::string_view yo = "ё";
    static constexpr std::string_view ye = "е";
    for (std::size_t at = lower.find(yo); at != std::string::npos; at = lower.find(yo, at)) {
        lower.replace(at, yo.size(), ye);
    }
    return lower;
}

std::string withoutNotes(std::string_view text) {
    std::string rest(text::trim(text));
    for (std::size_t open = rest.find('['); open != std::string::npos; open = rest.find('[')) {
        const std::string before(text::trim(std::string_view(rest).substr(0, open)));
        // Only a "]" after the "[" closes the note, so every round removes one "[".
        const std::size_t close = rest.find(']', open);
        if (close == std::string::npos) {
            rest = before;
        } else {
            rest = before + " " + std::string(text::trim(std::string_view(rest).substr(close + 1)));
        }
    }
    return std::string(text::trim(rest));
}

std::vector<std::string> answerParts(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string_view::npos;
         comma = text.find(',', start)) {
        parts.emplace_back(text::trim(text.substr(start, comma - start)));
        start = comma + 1;
    }
    parts.emplace_back(text::trim(text.substr(start)));
    return parts;
}

bool isRightAnswer(std::string_view response, std::string_view expected) {
    const std::vector<std::string> expectedParts =
        answerParts(comparableText(withoutNotes(expected)));
    const std::vector<std::string> responseParts =
        answerParts(comparableText(withoutNotes(response)));
    return std::ranges::all_of(responseParts, [&](const std::string& part) {
        return std::ranges::find(expectedParts, part) != expectedParts.end();
    });
}

} // namespace lexibor::quiz

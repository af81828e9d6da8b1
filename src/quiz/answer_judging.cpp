/*
 * Judges a typed answer: the response and each accepted answer lose their bracketed notes, are
 * lowered, lose stress marks and have ё and accented е and и made plain, and are then split at
 * commas. The response is right when every one of its parts equals some accepted part.
 */
#include "quiz/answer_judging.h"

#include "text/letters.h"

#include <algorithm>

namespace lexibor::quiz {

namespace {

// Each search resumes just past the inserted text, so a replacement that itself contains `what` is
// not replaced again.
void replaceAll(std::string& text, std::string_view what, std::string_view by) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + by.size())) {
        text.replace(at, what.size(), by);
    }
}

} // namespace

std::string comparableText(std::string_view text) {
    // "Ёлка" becomes "елка", so a response typed without ё still matches.
    std::string lower = text::withoutStressMarks(text::toLower(text));
    replaceAll(lower, "ё", "е");
    replaceAll(lower, "ѐ", "е"); // е and и with a grave accent in one letter
    replaceAll(lower, "ѝ", "и");
    return lower;
}

std::string withoutNotes(std::string_view text) {
    std::string rest(text::trim(text));
    // "дом [house] большой" becomes "дом большой"; an unclosed "[" drops the rest of the text, so
    // "дом [note" gives "дом".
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
    // Every comma splits and empty pieces are kept: "a,,b" gives a, an empty part and b, and text
    // with no comma gives one part.
    for (std::size_t comma = text.find(','); comma != std::string_view::npos;
         comma = text.find(',', start)) {
        parts.emplace_back(text::trim(text.substr(start, comma - start)));
        start = comma + 1;
    }
    parts.emplace_back(text::trim(text.substr(start)));
    return parts;
}

bool isRightAnswer(std::string_view response, std::string_view expected) {
    const std::string accepted(expected);
    // A single expected answer is judged as a list of one.
    return isRightAnswer(response, std::span(&accepted, 1));
}

bool isRightAnswer(std::string_view response, std::span<const std::string> accepted) {
    std::vector<std::string> acceptedParts;
    for (const std::string& answer : accepted) {
        for (std::string& part : answerParts(comparableText(withoutNotes(answer)))) {
            acceptedParts.push_back(std::move(part));
        }
    }
    const std::vector<std::string> responseParts =
        answerParts(comparableText(withoutNotes(response)));
    // Every response part must be accepted, but not every accepted part must be given: "кот" is
    // right against "кот, кошка". An empty response is one empty part, right only when some
    // accepted part is empty too.
    return std::ranges::all_of(responseParts, [&](const std::string& part) {
        return std::ranges::find(acceptedParts, part) != acceptedParts.end();
    });
}

} // namespace lexibor::quiz

/*
 * Letter-level UTF-8 helpers built on ICU's U8_NEXT, U8_PREV and U8_APPEND macros and its case
 * folding. Offsets are found by stepping one code point at a time from the start or the end. The
 * substring functions cut at those offsets, so a count past the text yields the whole text or an
 * empty one. Case mapping decodes each code point, maps it and re-encodes it, with invalid bytes
 * read as U+FFFD. The stress-mark helpers work on raw bytes, matching the two-byte encodings of
 * the combining accents.
 */
#include "text/letters.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

// ICU's UTF-8 macros cast in the C style; the warning is about them, not about this file.
#pragma GCC diagnostic ignored "-Wold-style-cast"

namespace lexibor::text {
namespace {

// Byte offset just past the next code point starting at `offset`.
std::size_t nextOffset(std::string_view text, std::size_t offset) {
    auto index = static_cast<int32_t>(offset);
    const auto length = static_cast<int32_t>(text.size());
    UChar32 ignored = 0;
    // U8_NEXT always advances, past one code point or over an ill-formed sequence, so callers'
    // loops end.
    U8_NEXT(text.data(), index, length, ignored);
    return static_cast<std::size_t>(index);
}

// Byte offset of the start of the code point that ends at `offset`.
std::size_t previousOffset(std::string_view text, std::size_t offset) {
    auto index = static_cast<int32_t>(offset);
    UChar32 ignored = 0;
    // U8_PREV steps back to the start of the previous code point, never below offset 0.
    U8_PREV(text.data(), 0, index, ignored);
    return static_cast<std::size_t>(index);
}

// Byte offset after skipping `count` letters from the start.
std::size_t offsetAfterLetters(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    // Stops at the end of the text: "да" (4 bytes) with count 5 gives 4.
    for (std::size_t i = 0; i < count && offset < text.size(); ++i) {
        offset = nextOffset(text, offset);
    }
    return offset;
}

// Byte offset of the start of the last `count` letters.
std::size_t offsetOfLastLetters(std::string_view text, std::size_t count) {
    std::size_t offset = text.size();
    // Stops at 0, so asking for more letters than the text holds yields the whole text.
    for (std::size_t i = 0; i < count && offset > 0; ++i) {
        offset = previousOffset(text, offset);
    }
    return offset;
}

// Calls `visit(codePoint)` for every code point; invalid bytes arrive as U+FFFD.
template <typename Visitor> void forEachCodePoint(std::string_view text, Visitor&& visit) {
    int32_t index = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (index < length) {
        UChar32 codePoint = 0;
        U8_NEXT(text.data(), index, length, codePoint);
        // U8_NEXT yields a negative value for ill-formed bytes, which is replaced here.
        visit(codePoint < 0 ? 0xFFFD : codePoint);
    }
}

void appendCodePoint(std::string& out, UChar32 codePoint) {
    char buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool failed = false;
    // U8_APPEND sets failed for a value it cannot encode; nothing is appended then, so such a
    // mapped value drops out.
    U8_APPEND(buffer, length, U8_MAX_LENGTH, codePoint, failed);
    if (!failed) {
        out.append(buffer, static_cast<std::size_t>(length));
    }
}

template <typename Mapping> std::string mapLetters(std::string_view text, Mapping&& map) {
    std::string out;
    out.reserve(text.size());
    forEachCodePoint(text, [&](UChar32 codePoint) { appendCodePoint(out, map(codePoint)); });
    return out;
}

// The first code point of the text, folded for caseless comparison; -1 for empty text.
UChar32 foldedFirst(std::string_view text) {
    if (text.empty()) {
        return -1;
    }
    int32_t index = 0;
    UChar32 codePoint = 0;
    U8_NEXT(text.data(), index, static_cast<int32_t>(text.size()), codePoint);
    return u_foldCase(codePoint, U_FOLD_CASE_DEFAULT);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::size_t letterCount(std::string_view text) {
    std::size_t count = 0;
    // Each step covers one code point or one ill-formed sequence, so each invalid run counts as a
    // single letter.
    for (std::size_t offset = 0; offset < text.size(); offset = nextOffset(text, offset)) {
        ++count;
    }
    return count;
}

std::string_view firstLetters(std::string_view text, std::size_t count) {
    return text.substr(0, offsetAfterLetters(text, count));
}

std::string_view lastLetters(std::string_view text, std::size_t count) {
    return text.substr(offsetOfLastLetters(text, count));
}

std::string_view dropLast(std::string_view text, std::size_t count) {
    return text.substr(0, offsetOfLastLetters(text, count));
}

std::string_view letterAt(std::string_view text, std::size_t position) {
    const std::size_t start = offsetAfterLetters(text, position);
    if (start >= text.size()) {
        return {};
    }
    // For "кот" at position 1, start is 2 and the next offset is 4, giving "о".
    return text.substr(start, nextOffset(text, start) - start);
}

std::string_view lastLetter(std::string_view text) {
    return lastLetters(text, 1);
}

std::string toLower(std::string_view text) {
    return mapLetters(text, [](UChar32 c) { return u_tolower(c); });
}

std::string toUpper(std::string_view text) {
    return mapLetters(text, [](UChar32 c) { return u_toupper(c); });
}

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    int32_t leftIndex = 0;
    int32_t rightIndex = 0;
    const auto leftLength = static_cast<int32_t>(left.size());
    const auto rightLength = static_cast<int32_t>(right.size());
    while (leftIndex < leftLength && rightIndex < rightLength) {
        UChar32 a = 0;
        UChar32 b = 0;
        U8_NEXT(left.data(), leftIndex, leftLength, a);
        U8_NEXT(right.data(), rightIndex, rightLength, b);
        // Identical code points skip folding; otherwise the simple default case folds must agree.
        if (a != b && u_foldCase(a, U_FOLD_CASE_DEFAULT) != u_foldCase(b, U_FOLD_CASE_DEFAULT)) {
            return false;
        }
    }
    return leftIndex == leftLength && rightIndex == rightLength;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    // Counts letters rather than bytes, so an ending longer in letters fails before any
    // comparison.
    const std::size_t endingLetters = letterCount(ending);
    if (letterCount(text) < endingLetters) {
        return false;
    }
    return equalsIgnoringCase(lastLetters(text, endingLetters), ending);
}

bool isOneOf(std::string_view letter, std::string_view letters) {
    // Only the first code point of `letter` is used.
    const UChar32 wanted = foldedFirst(letter);
    if (wanted < 0) {
        return false;
    }
    bool found = false;
    forEachCodePoint(
        letters, [&](UChar32 c) { found = found || u_foldCase(c, U_FOLD_CASE_DEFAULT) == wanted; });
    return found;
}

std::string_view trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Only the four ASCII blanks are trimmed; other Unicode spaces stay.
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

namespace {

// Both marks encode in UTF-8 as 0xCC followed by 0x81 (acute) or 0x80 (grave).
constexpr char kMarkLead = '\xCC';

bool isStressMarkAt(std::string_view text, std::size_t offset) {
    // Needs both bytes in range, so a lone 0xCC at the very end is not a mark.
    return offset + 1 < text.size() && text[offset] == kMarkLead &&
           (text[offset + 1] == '\x81' || text[offset + 1] == '\x80');
}

} // namespace

bool isStressMark(char32_t codePoint) {
    return codePoint == U'\u0301' || codePoint == U'\u0300';
}

bool hasStressMark(std::string_view text) {
    // Searches for the lead byte and checks the byte after it, resuming one past each hit.
    for (std::size_t at = text.find(kMarkLead); at != std::string_view::npos;
         at = text.find(kMarkLead, at + 1)) {
        if (isStressMarkAt(text, at)) {
            return true;
        }
    }
    return false;
}

std::string withoutStressMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (isStressMarkAt(text, at)) {
            // Moves past both bytes of the mark: here onto its second byte, then the loop step
            // past it.
            ++at;
        } else {
            out.push_back(text[at]);
        }
    }
    return out;
}

} // namespace lexibor::text

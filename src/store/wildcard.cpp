#include "store/wildcard.h"

#include "text/letters.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstddef>
#include <string>

// ICU's UTF-8 macros cast in the C style; the warning is about them, not about this file.
#pragma GCC diagnostic ignored "-Wold-style-cast"

namespace lexibor::store {
namespace {

// Case-folded code points of the text without stress marks; invalid bytes become U+FFFD.
std::u32string foldedCodePoints(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    int32_t index = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (index < length) {
        UChar32 codePoint = 0;
        U8_NEXT(text.data(), index, length, codePoint);
        if (lexibor::text::isStressMark(static_cast<char32_t>(codePoint))) {
            continue;
        }
        out.push_back(static_cast<char32_t>(
            u_foldCase(codePoint < 0 ? 0xFFFD : codePoint, U_FOLD_CASE_DEFAULT)));
    }
    return out;
}

// Position just past the `]` closing the set that opens at `open`, or npos when unclosed.
// A `]` right after `[` or `[!` belongs to the set.
std::size_t setEnd(const std::u32string& pattern, std::size_t open) {
    std::size_t position = open + 1;
    if (position < pattern.size() && pattern[position] == U'!') {
        ++position;
    }
    if (position < pattern.size() && pattern[position] == U']') {
        ++position;
    }
    while (position < pattern.size() && pattern[position] != U']') {
        ++position;
    }
    return position < pattern.size() ? position + 1 : std::u32string::npos;
}

bool setContains(const std::u32string& pattern, std::size_t open, std::size_t end, char32_t c) {
    std::size_t position = open + 1;
    const bool negated = pattern[position] == U'!';
    if (negated) {
        ++position;
    }
    const std::size_t last = end - 1; // the closing bracket
    bool found = false;
    while (position < last) {
        const char32_t low = pattern[position];
        if (position + 2 < last && pattern[position + 1] == U'-') {
            const char32_t high = pattern[position + 2];
            found = found || (low <= c && c <= high);
            position += 3;
        } else {
            found = found || low == c;
            ++position;
        }
    }
    return found != negated;
}

// Whether the one-letter token at `position` accepts `c`; `width` receives the token's length.
bool tokenAccepts(const std::u32string& pattern, std::size_t position, char32_t c,
                  std::size_t& width) {
    const char32_t token = pattern[position];
    width = 1;
    if (token == U'?') {
        return true;
    }
    if (token == U'#') {
        return c >= U'0' && c <= U'9';
    }
    if (token == U'[') {
        const std::size_t end = setEnd(pattern, position);
        if (end != std::u32string::npos) {
            width = end - position;
            return setContains(pattern, position, end, c);
        }
    }
    return token == c;
}

} // namespace

bool matchesWildcard(std::string_view textUtf8, std::string_view patternUtf8) {
    const std::u32string text = foldedCodePoints(textUtf8);
    const std::u32string pattern = foldedCodePoints(patternUtf8);

    // Greedy matching with backtracking to the most recent `*`.
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::u32string::npos;
    std::size_t starText = 0;
    while (t < text.size()) {
        std::size_t width = 1;
        if (p < pattern.size() && pattern[p] == U'*') {
            starPattern = ++p;
            starText = t;
        } else if (p < pattern.size() && tokenAccepts(pattern, p, text[t], width)) {
            p += width;
            ++t;
        } else if (starPattern != std::u32string::npos) {
            p = starPattern;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace lexibor::store

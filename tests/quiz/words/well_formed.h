#pragma once

// What every numeral answer shown to the learner must look like.

#include <string>

namespace lexibor::words {

// The first fault of a numeral text, or empty text: words of lower-case Russian letters
// separated by single blanks.
inline std::string faultIn(const std::string& words) {
    const auto* const bytes = reinterpret_cast<const unsigned char*>(words.c_str());
    const std::size_t size = words.size();
    if (size == 0) {
        return "empty";
    }
    if (bytes[0] == ' ' || bytes[size - 1] == ' ') {
        return "blank at an end";
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] == ' ') {
            if (bytes[i - 1] == ' ') {
                return "double blank";
            }
            continue;
        }
        // c_str() ends in a zero byte, so the byte after the last one can be read.
        const unsigned char next = bytes[i + 1];
        const bool russian = (bytes[i] == 0xD0 && next >= 0xB0 && next <= 0xBF) ||
                             (bytes[i] == 0xD1 && (next <= 0x8F || next == 0x91) && next >= 0x80);
        if (!russian) {
            return "not a Russian letter at byte " + std::to_string(i);
        }
        ++i;
    }
    return {};
}

} // namespace lexibor::words

#pragma once

// Letter-level helpers over UTF-8 text. The morphology rules count letters (code points), never
// bytes, and compare letters without regard to case; these functions are the only place that knows
// how UTF-8 is laid out. Positions and counts that run past the text are clamped, never an error.

#include <cstddef>
#include <string>
#include <string_view>

namespace lexibor::text {

// Number of letters (code points) in the text. Invalid bytes count as one letter each.
std::size_t letterCount(std::string_view text);

// The first `count` letters (the whole text when it is shorter).
std::string_view firstLetters(std::string_view text, std::size_t count);

// The last `count` letters (the whole text when it is shorter).
std::string_view lastLetters(std::string_view text, std::size_t count);

// The text without its last `count` letters (empty when it is shorter).
std::string_view dropLast(std::string_view text, std::size_t count);

// The letter at a 0-based position, or empty text past the end.
std::string_view letterAt(std::string_view text, std::size_t position);

// The last letter, or empty text for empty input.
std::string_view lastLetter(std::string_view text);

// Lower-cased copy (simple per-letter case mapping; Cyrillic and Latin).
std::string toLower(std::string_view text);

// Upper-cased copy (simple per-letter case mapping; Cyrillic and Latin).
std::string toUpper(std::string_view text);

// Equality ignoring letter case.
bool equalsIgnoringCase(std::string_view left, std::string_view right);

// True when `text` ends with `ending`, ignoring letter case.
bool endsWithIgnoringCase(std::string_view text, std::string_view ending);

// True when `letter` (one letter) is one of the letters in `letters`, ignoring case.
// An empty `letter` is never one of them.
bool isOneOf(std::string_view letter, std::string_view letters);

// True for the combining acute (U+0301) and grave (U+0300) accents that mark stress.
bool isStressMark(char32_t codePoint);

// True when the text holds a stress mark: a combining acute (U+0301) or grave (U+0300) accent,
// as teaching texts add over the stressed vowel (кни́га).
bool hasStressMark(std::string_view text);

// The text with its combining acute and grave accents removed (кни́га becomes книга).
std::string withoutStressMarks(std::string_view text);

// The text without leading and trailing blanks (spaces, tabs, line breaks).
std::string_view trim(std::string_view text);

} // namespace lexibor::text

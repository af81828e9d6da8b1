#pragma once

// Small text pieces the AutoGuess rules share: lower-cased word endings for caseless tests,
// membership of a piece in a letter string, and joining a stem with its endings.

#include <cstddef>
#include <string>
#include <string_view>

namespace lexibor::morph {

// The last `count` letters of the word, lower-cased, so that endings can be compared with the
// lower-case literals of the rules byte for byte.
std::string lowerEnding(std::string_view word, std::size_t count);

// True when the lower-cased `piece` occurs somewhere in the lower-case letter string `letters`.
// An empty piece never occurs.
bool occursIn(std::string_view lowerPiece, std::string_view letters);

// stem + ending + suffix in one allocation.
std::string joined(std::string_view stem, std::string_view ending, std::string_view suffix = {});

// A record's text field by name, for tools and windows that address fields by their column names.
template <typename Record> struct Field {
    std::string_view name;
    std::string Record::*member;
};

} // namespace lexibor::morph

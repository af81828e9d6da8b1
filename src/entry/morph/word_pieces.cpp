/*
 * Lower-cased word endings, letter-string membership and stem-ending-suffix joining for the
 * AutoGuess rules.
 */
#include "entry/morph/word_pieces.h"

#include "text/letters.h"

namespace lexibor::morph {

std::string lowerEnding(std::string_view word, std::size_t count) {
    return text::toLower(text::lastLetters(word, count));
}

bool occursIn(std::string_view lowerPiece, std::string_view letters) {
    // The empty test is needed because find of an empty view returns 0, which would count as a
    // match.
    return !lowerPiece.empty() && letters.find(lowerPiece) != std::string_view::npos;
}

std::string joined(std::string_view stem, std::string_view ending, std::string_view suffix) {
    std::string result;
    result.reserve(stem.size() + ending.size() + suffix.size());
    result.append(stem).append(ending).append(suffix);
    return result;
}

} // namespace lexibor::morph

#pragma once

// KDE vocabulary documents (".kvtml", version 2: the XML format of KWordQuiz and Parley) read as
// words for a list. The Russian side is the identifier whose locale is "ru" (or whose name is
// Russian); the meaning is the first other identifier, English where there is one. A word's class
// comes from the document's word types where it has them, and otherwise from the forms the word
// carries (a conjugation makes a verb, a declension a noun, a comparison an adjective); words
// without either are "Other". The stored inflections that have a column of their class are kept:
//   - a noun's declension: its cases in the singular and plural (the locative stands for the
//     prepositional and the ablative for the instrumental, as KDE names the cases), and the
//     gender its word type gives (masculine, feminine, neuter);
//   - a verb's conjugation: the person forms of a present tense (or else a future tense), and the
//     past tense from the third person: masculine, feminine, neuter, plural;
//   - an adjective's comparative and superlative.
// The document is read as a stream, so its size is bounded by the words it holds, not its text.

#include "exchange/source.h"

#include <istream>
#include <vector>

namespace lexibor::exchange {

// Every word of the document in entry order, entries without any text left out. Throws
// SourceError, naming the line and the element, for a document that is not well-formed XML, is
// not a version 2 vocabulary document, has no Russian side, or holds a text too long for its
// column.
std::vector<SourceWord> readKvtml(std::istream& in);

} // namespace lexibor::exchange

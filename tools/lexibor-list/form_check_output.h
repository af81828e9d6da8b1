#pragma once

// The form checker as lexibor-list shows it: the verdict column and the dictionary it needs.

#include "entry/check/form_checker.h"
#include "store/word_rows.h"

#include <memory>
#include <string>

namespace lexibor::tool {

// "ok", "doubtful", or "doubtful: " and the suggestions joined with '|'.
std::string verdictText(const check::FormCheck& verdict);

// The suggestions joined with '|'.
std::string joinedSuggestions(const check::FormCheck& verdict);

// Prints every doubtful form of the word, one per line: Word_ID, Russian, column, form and the
// suggestions joined with '|', tab-separated (the last field empty when there is none). Words of a
// class without forms print nothing.
void printDoubtfulForms(const store::WordRow& word, const check::RussianDictionary& dictionary);

// The Russian dictionary, or nullptr after saying on stderr that it is not available.
std::unique_ptr<check::RussianDictionary> loadDictionaryForTool();

} // namespace lexibor::tool

#pragma once

// The form checker as lexibor-list shows it: the verdict column, the doubtful forms of a list and
// the dictionary both need.

#include "entry/check/form_checker.h"
#include "entry/check/stored_forms.h"

#include <memory>
#include <string>
#include <vector>

namespace lexibor::tool {

// "ok", "doubtful", or "doubtful: " and the suggestions joined with '|'.
std::string verdictText(const check::FormCheck& verdict);

// Prints every doubtful stored form of the list, one per line: Word_ID, Russian, column, form and
// the suggestions joined with '|', tab-separated (the last field empty when there is none).
void printDoubtfulForms(const store::Database& database,
                        const check::RussianDictionary& dictionary);

// The Russian dictionary, or nullptr after saying on stderr that it is not available.
std::unique_ptr<check::RussianDictionary> loadDictionaryForTool();

} // namespace lexibor::tool

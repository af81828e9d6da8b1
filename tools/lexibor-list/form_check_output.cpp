/*
 * Formats spell-check results for lexibor-list output. Suggestions are joined with '|', a verdict
 * becomes "ok", "doubtful" or "doubtful: " plus suggestions, and each doubtful form is printed as
 * a tab-separated stdout row. Dictionary loading reports a missing dictionary on stderr.
 */
#include "form_check_output.h"

#include <iostream>

namespace lexibor::tool {

// For {"a", "b"} this gives "a|b", and an empty list gives "".
std::string joinedSuggestions(const std::vector<std::string>& suggestions) {
    std::string joined;
    for (const std::string& suggestion : suggestions) {
        joined.append(joined.empty() ? "" : "|").append(suggestion);
    }
    return joined;
}

std::string verdictText(const check::FormCheck& verdict) {
    if (!verdict.doubtful) {
        return "ok";
    }
    return verdict.suggestions.empty() ? "doubtful"
                                       : "doubtful: " + joinedSuggestions(verdict.suggestions);
}

void printDoubtfulForms(const store::Database& database,
                        const check::RussianDictionary& dictionary) {
    check::forEachDoubtfulForm(database, dictionary, [](const check::DoubtfulForm& doubtful) {
        std::cout << doubtful.wordId << '\t' << doubtful.russian << '\t' << doubtful.field << '\t'
                  << doubtful.form << '\t' << joinedSuggestions(doubtful.suggestions) << '\n';
    });
}

// Returns the loaded pointer even when loading failed, so callers must test it. The message names
// both the .aff and .dic paths.
std::unique_ptr<check::RussianDictionary> loadDictionaryForTool() {
    const std::string location = check::dictionaryLocation();
    auto dictionary = check::RussianDictionary::load(location);
    if (!dictionary) {
        std::cerr << "lexibor-list: the Russian dictionary is not available (" << location
                  << ".aff, " << location << ".dic)\n";
    }
    return dictionary;
}

} // namespace lexibor::tool

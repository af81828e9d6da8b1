#pragma once

// A word's 24 forms laid out like a printed declension table: one row per case (nominative,
// accusative, dative, genitive, prepositional, instrumental), one column per gender (masculine,
// feminine, neuter, plural).

#include "quiz/words/labels.h"

#include <array>
#include <string_view>

namespace lexibor::words {

struct DeclensionTable {
    std::string_view word;
    std::array<std::string_view, allCases.size() * allGenders.size()> forms;

    std::string_view formFor(DeclensionLabel label) const {
        return forms[static_cast<std::size_t>(label.grammaticalCase) * allGenders.size() +
                     static_cast<std::size_t>(label.gender)];
    }
};

// Every label in the program's listing order.
inline std::array<DeclensionLabel, allCases.size() * allGenders.size()> everyLabel() {
    std::array<DeclensionLabel, allCases.size() * allGenders.size()> labels{};
    std::size_t index = 0;
    for (const GrammaticalCase grammaticalCase : allCases) {
        for (const Gender gender : allGenders) {
            labels[index++] = {gender, grammaticalCase};
        }
    }
    return labels;
}

} // namespace lexibor::words

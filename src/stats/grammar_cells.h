#pragma once

// The grammar cells of the heat map: for each grammar quiz a table of rows and columns (nouns by
// case and number, adjectives, pronouns and numerals by case and gender, verbs by person or gender
// and tense or form, prepositions by the case asked), each cell holding the form label its
// questions are asked with. Forms that fit no such grid (usage notes, aspect partners, degrees of
// comparison, the verbal adverb) belong to no cell.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexibor::stats {

struct GrammarTable {
    std::string kind;  // the quiz kind whose answers fill the table
    std::string title; // "Nouns: case × number"
    std::vector<std::string> rows;
    std::vector<std::string> columns;
    std::vector<std::string> labels; // row by row; empty where nothing is asked

    const std::string& labelAt(std::size_t row, std::size_t column) const {
        return labels[row * columns.size() + column];
    }
};

struct GrammarCell {
    std::size_t table = 0;
    std::size_t row = 0;
    std::size_t column = 0;

    bool operator==(const GrammarCell&) const = default;
};

// Nouns, adjectives, pronouns, verbs, prepositions, cardinal and ordinal numerals.
const std::vector<GrammarTable>& grammarTables();

// The cell an answer of `kind` asked with `label` counts in, if any.
std::optional<GrammarCell> grammarCellOf(std::string_view kind, std::string_view label);

} // namespace lexibor::stats

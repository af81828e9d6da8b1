/*
 * Builds the fixed grammar tables once and an index from quiz kind and form label to the cell that
 * label fills. makeTable asks a callback for each cell's label and stores the labels row by row.
 * makeTables fixes the order of the seven tables, and a table's place in that vector is the
 * `table` number of every GrammarCell. grammarTables keeps the vector in a function-local static.
 * grammarCellOf builds its index over those tables on its first call and rewrites declension
 * labels into one spelling before looking them up.
 */
#include "stats/grammar_cells.h"

#include "quiz/words/labels.h"

#include <array>
#include <functional>
#include <map>
#include <span>
#include <utility>

namespace lexibor::stats {
namespace {

constexpr std::array caseNames{"Nominative", "Accusative",    "Dative",
                               "Genitive",   "Prepositional", "Instrumental"};
constexpr std::array genderNames{"Masculine", "Feminine", "Neuter", "Plural"};

using LabelOf = std::function<std::string(std::size_t row, std::size_t column)>;

// Labels are pushed row by row, so a 12 × 3 table holds 36 labels and labelAt(row, column) finds
// one at row × 3 + column.
GrammarTable makeTable(std::string kind, std::string title, std::vector<std::string> rows,
                       std::vector<std::string> columns, const LabelOf& labelOf) {
    GrammarTable table{std::move(kind), std::move(title), std::move(rows), std::move(columns), {}};
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        for (std::size_t column = 0; column < table.columns.size(); ++column) {
            table.labels.push_back(labelOf(row, column));
        }
    }
    return table;
}

std::vector<std::string> names(std::span<const char* const> texts) {
    return {texts.begin(), texts.end()};
}

// "Feminine Genitive", the label declined adjectives, pronouns and numerals are asked with.
std::string declensionLabel(std::size_t caseIndex, std::size_t genderIndex) {
    // The grid names its rows from caseNames and its columns from genderNames, so its cells read
    // true only while words::allCases and words::allGenders list them in the same order.
    return words::labelText({words::allGenders[genderIndex], words::allCases[caseIndex]});
}

GrammarTable nounTable() {
    return makeTable("Noun", "Nouns: case × number", names(caseNames), {"Singular", "Plural"},
                     [](std::size_t row, std::size_t column) {
                         // Row 3, column 1 gives "Genitive Plural".
                         return std::string(caseNames[row]) +
                                (column == 0 ? " Singular" : " Plural");
                     });
}

// The long forms by case and gender, and for adjectives a last row of short forms.
GrammarTable declensionTable(std::string kind, std::string title, bool shortForms) {
    // The adjective table gets a seventh row, so it has 7 × 4 = 28 cells.
    std::vector<std::string> rows = names(caseNames);
    if (shortForms) {
        rows.emplace_back("Short form");
    }
    return makeTable(std::move(kind), std::move(title), std::move(rows), names(genderNames),
                     [](std::size_t row, std::size_t column) {
                         // Rows past the six cases are the short-form row: column 1 gives
                         // "Feminine Short Form".
                         return row < caseNames.size()
                                    ? declensionLabel(row, column)
                                    : std::string(genderNames[column]) + " Short Form";
                     });
}

// Only 16 of the 36 cells are labelled; the lambda gives every other cell an empty label, which
// makes it a cell nothing asks.
GrammarTable verbTable() {
    // Present (or future) forms by person, the past by gender and number, the imperative by
    // number (the ты and вы rows), the participles by voice and tense.
    static const std::map<std::pair<std::size_t, std::size_t>, std::string> labels{
        {{0, 0}, "Я"},
        {{1, 0}, "Ты"},
        {{2, 0}, "Он"},
        {{3, 0}, "Мы"},
        {{4, 0}, "Вы"},
        {{5, 0}, "Они"},
        {{1, 2}, "Imperative (Singular)"},
        {{4, 2}, "Imperative (Plural)"},
        {{6, 1}, "Masculine Past Tense"},
        {{7, 1}, "Feminine Past Tense"},
        {{8, 1}, "Neuter Past Tense"},
        {{9, 1}, "Plural Past Tense"},
        {{10, 0}, "Present Active Participle"},
        {{10, 1}, "Past Active Participle"},
        {{11, 0}, "Present Passive Participle"},
        {{11, 1}, "Past Passive Participle"},
    };
    return makeTable("Verb", "Verbs: person × tense",
                     {"я", "ты", "он, она, оно", "мы", "вы", "они", "Masculine", "Feminine",
                      "Neuter", "Plural", "Active participle", "Passive participle"},
                     {"Present", "Past", "Imperative"}, [](std::size_t row, std::size_t column) {
                         // Cell (4, 2) finds "Imperative (Plural)".
                         const auto found = labels.find({row, column});
                         return found == labels.end() ? std::string() : found->second;
                     });
}

GrammarTable prepositionTable() {
    // One column: each case's cell holds just the case's name.
    return makeTable("Preposition", "Prepositions: case governed", names(caseNames), {"Case asked"},
                     [](std::size_t row, std::size_t) { return std::string(caseNames[row]); });
}

std::vector<GrammarTable> makeTables() {
    // The position here is the table number stored in each GrammarCell and heat map, so reordering
    // renumbers them all.
    return {nounTable(),
            declensionTable("Adjective", "Adjectives: case × gender", true),
            declensionTable("Pronoun", "Pronouns: case × gender", false),
            verbTable(),
            prepositionTable(),
            declensionTable("Cardinal", "Cardinal numerals: case × gender", false),
            declensionTable("Ordinal", "Ordinal numerals: case × gender", false)};
}

using CellIndex = std::map<std::pair<std::string, std::string>, GrammarCell, std::less<>>;

CellIndex makeCellIndex(const std::vector<GrammarTable>& tables) {
    CellIndex index;
    for (std::size_t table = 0; table < tables.size(); ++table) {
        const GrammarTable& grid = tables[table];
        for (std::size_t row = 0; row < grid.rows.size(); ++row) {
            for (std::size_t column = 0; column < grid.columns.size(); ++column) {
                // Empty labels are left out, so an empty label never finds a cell.
                if (!grid.labelAt(row, column).empty()) {
                    // emplace keeps the first cell if a kind and label pair ever repeats.
                    index.emplace(std::pair{grid.kind, grid.labelAt(row, column)},
                                  GrammarCell{table, row, column});
                }
            }
        }
    }
    return index;
}

} // namespace

const std::vector<GrammarTable>& grammarTables() {
    // Built on first use; every caller gets the same tables.
    static const std::vector<GrammarTable> tables = makeTables();
    return tables;
}

std::optional<GrammarCell> grammarCellOf(std::string_view kind, std::string_view label) {
    // The index is built on the first call and reused afterwards.
    static const CellIndex index = makeCellIndex(grammarTables());
    // A declension label is read whatever its letter case, as the quizzes read it.
    std::string canonical(label);
    // A label that parses as a declension is rewritten through labelText, the same function
    // declensionLabel used to fill the tables. Any other label is looked up exactly as given.
    if (const auto declension = words::parseDeclensionLabel(label)) {
        canonical = words::labelText(*declension);
    }
    const auto found = index.find(std::pair{std::string(kind), canonical});
    if (found == index.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace lexibor::stats

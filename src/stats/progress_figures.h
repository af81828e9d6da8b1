#pragma once

// The figures of a list's statistics, gathered at once: the score of each quiz kind by day, the
// accuracy of each grammar cell, the memory's recall bands and due forecast, and the totals.

#include "memory/fsrs.h"
#include "memory/recall_bands.h"
#include "stats/grammar_cells.h"
#include "store/answer_stats.h"
#include "store/sqlite.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexibor::stats {

inline constexpr int kForecastDays = 30;

// Whole percent right, rounded down; nothing for no answers.
std::optional<int> percentRight(const store::Tally& tally);

// The answers of one quiz kind on one UTC day.
struct DayScore {
    std::int64_t day = 0;
    store::Tally tally;

    bool operator==(const DayScore&) const = default;
};

// One line of the score over time: the days a kind was answered on, oldest first.
struct KindHistory {
    std::string kind;
    std::vector<DayScore> days;
    store::Tally total;

    bool operator==(const KindHistory&) const = default;
};

// The tallies of one grammar table, row by row as its labels.
struct GrammarHeat {
    std::size_t table = 0;
    std::vector<store::Tally> cells;

    const GrammarTable& layout() const { return grammarTables()[table]; }
    const store::Tally& at(std::size_t row, std::size_t column) const {
        return cells[row * layout().columns.size() + column];
    }
};

struct Totals {
    std::int64_t words = 0;
    std::int64_t wordsReviewed = 0; // words with a memory in either direction
    std::int64_t answers = 0;
    std::int64_t studyDays = 0; // days with at least one answer
    std::int64_t streak = 0;    // study days in a row, ending today or yesterday

    bool operator==(const Totals&) const = default;
};

struct ProgressFigures {
    std::int64_t today = 0;
    std::vector<KindHistory> kinds;   // the kinds answered, in the history's kind order
    std::vector<GrammarHeat> grammar; // every grammar table, answered or not
    memory::RecallBands bands;
    std::vector<store::DueOnDay> forecast; // kForecastDays days from today
    Totals totals;
};

ProgressFigures gatherFigures(const store::Database& database, const memory::Fsrs& fsrs,
                              std::int64_t today);

struct WeakCell {
    GrammarCell cell;
    store::Tally tally;

    const GrammarTable& layout() const { return grammarTables()[cell.table]; }
    const std::string& label() const { return layout().labelAt(cell.row, cell.column); }
};

// The answered cells of the lowest accuracy, at most `count`; among equals the more answered
// first, then in table order.
std::vector<WeakCell> weakestCells(const ProgressFigures& figures, std::size_t count);

} // namespace lexibor::stats

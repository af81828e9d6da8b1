/*
 * Turns the grouped answer log into the statistics window's figures. gatherFigures reads the
 * answer groups once and derives three things from them: each kind's daily history, one heat table
 * per grammar table, and the totals and streak. The recall bands and the due forecast come
 * straight from the store. weakestCells then ranks the answered grammar cells from least to most
 * accurate.
 */
#include "stats/progress_figures.h"

#include "store/answer_log.h"

#include <algorithm>
#include <set>

namespace lexibor::stats {
namespace {

std::vector<KindHistory> kindHistories(const std::vector<store::AnswerGroup>& groups) {
    std::vector<KindHistory> kinds;
    for (const std::string_view kind : store::answerKinds()) {
        KindHistory history{std::string(kind), {}, {}};
        for (const store::AnswerGroup& group : groups) {
            if (group.kind != kind) {
                continue;
            }
            // A day gets a single entry only if a kind's groups arrive day by day in order; a
            // group for a new day starts a fresh, empty tally.
            if (history.days.empty() || history.days.back().day != group.day) {
                history.days.push_back({group.day, {}});
            }
            history.days.back().tally += group.tally;
            history.total += group.tally;
        }
        // A kind that was never answered is left out, so every history has at least one day.
        if (!history.days.empty()) {
            kinds.push_back(std::move(history));
        }
    }
    return kinds;
}

std::vector<GrammarHeat> grammarHeats(const std::vector<store::AnswerGroup>& groups) {
    std::vector<GrammarHeat> heats;
    for (std::size_t table = 0; table < grammarTables().size(); ++table) {
        const GrammarTable& layout = grammarTables()[table];
        // Every table gets a heat, even with no answers. It has one zeroed tally per label, in
        // labelAt's row-by-row order.
        heats.push_back({table, std::vector<store::Tally>(layout.labels.size())});
    }
    for (const store::AnswerGroup& group : groups) {
        // Groups whose kind and label name no cell count toward no heat.
        if (const auto cell = grammarCellOf(group.kind, group.label)) {
            const std::size_t width = grammarTables()[cell->table].columns.size();
            heats[cell->table].cells[cell->row * width + cell->column] += group.tally;
        }
    }
    return heats;
}

// The days in a row with answers, ending on `today` or, when today has none yet, the day before.
std::int64_t streakOf(const std::set<std::int64_t>& days, std::int64_t today) {
    // Answered days {5, 6, 7}: with today = 8 the count starts at 7 and gives 3; with today = 9 it
    // starts at 8 and gives 0.
    std::int64_t day = days.contains(today) ? today : today - 1;
    std::int64_t streak = 0;
    while (days.contains(day)) {
        ++streak;
        --day;
    }
    return streak;
}

Totals totalsOf(const store::Database& database, const std::vector<store::AnswerGroup>& groups,
                std::int64_t today) {
    Totals totals{store::countWords(database), store::countWordsReviewed(database), 0, 0, 0};
    std::set<std::int64_t> days;
    for (const store::AnswerGroup& group : groups) {
        totals.answers += group.tally.answers;
        days.insert(group.day);
    }
    // Distinct days across all kinds: two kinds answered on the same day count once.
    totals.studyDays = static_cast<std::int64_t>(days.size());
    totals.streak = streakOf(days, today);
    return totals;
}

} // namespace

std::optional<int> percentRight(const store::Tally& tally) {
    if (tally.answers == 0) {
        return std::nullopt;
    }
    // Integer division rounds down: 2 of 3 gives 66.
    return static_cast<int>(tally.right * 100 / tally.answers);
}

ProgressFigures gatherFigures(const store::Database& database, const memory::Fsrs& fsrs,
                              std::int64_t today) {
    const std::vector<store::AnswerGroup> groups = store::answerGroups(database);
    return {today,
            kindHistories(groups),
            grammarHeats(groups),
            memory::recallBands(database, fsrs, today),
            store::dueForecast(database, today, kForecastDays),
            totalsOf(database, groups, today)};
}

std::vector<WeakCell> weakestCells(const ProgressFigures& figures, std::size_t count) {
    std::vector<WeakCell> cells;
    for (const GrammarHeat& heat : figures.grammar) {
        const std::size_t width = heat.layout().columns.size();
        for (std::size_t index = 0; index < heat.cells.size(); ++index) {
            if (heat.cells[index].answers > 0) {
                // index / width and index % width undo the row × width + column layout.
                cells.push_back({{heat.table, index / width, index % width}, heat.cells[index]});
            }
        }
    }
    // Stable: equals keep table order.
    std::ranges::stable_sort(cells, [](const WeakCell& a, const WeakCell& b) {
        // a.right / a.answers against b.right / b.answers, exactly.
        const std::int64_t left = a.tally.right * b.tally.answers;
        const std::int64_t right = b.tally.right * a.tally.answers;
        return left != right ? left < right : a.tally.answers > b.tally.answers;
    });
    // A count larger than the number of answered cells returns them all.
    cells.resize(std::min(count, cells.size()));
    return cells;
}

} // namespace lexibor::stats

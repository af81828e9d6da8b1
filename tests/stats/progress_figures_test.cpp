// The figures of a list's statistics, on a list with a known history and memory.

#include "stats/grammar_cells.h"
#include "stats/progress_figures.h"
#include "store/answer_stats.h"
#include "store/list_file.h"
#include "support/known_history.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace lexibor::stats {
namespace {

using lexibor::testing::kHistoryDay;
using lexibor::testing::TempDir;
using store::AnswerGroup;
using store::Tally;
using ::testing::ElementsAre;

// Days are whole numbers, so the history's earlier days are day - 1 and day - 2.
constexpr std::int64_t day = kHistoryDay;

// Each test gets a fresh list file in its own temporary folder with the known history added;
// words_ keeps that history's word ids so mostMissed results can be compared with them.
class ProgressFiguresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store::buildNewList(dir_ / "list.mdb");
        list_.emplace(dir_ / "list.mdb");
        words_ = lexibor::testing::addKnownHistory(db());
    }
    store::Database& db() { return list_->database(); }
    // Reads one grammar cell's tally by mapping the kind and label to a table, row and column;
    // value() throws when the label has no cell, which fails the test.
    const store::Tally& cell(const ProgressFigures& figures, std::string_view kind,
                             std::string_view label) {
        const GrammarCell place = grammarCellOf(kind, label).value();
        return figures.grammar[place.table].at(place.row, place.column);
    }

    TempDir dir_;
    std::optional<store::OpenList> list_;
    lexibor::testing::KnownHistory words_;
};

// A tally is answers, then right answers: on day - 1 the Genitive Singular of nouns was answered
// twice and never right.
TEST_F(ProgressFiguresTest, AnswersAreGroupedByDayKindAndLabel) {
    EXPECT_THAT(store::answerGroups(db()),
                ElementsAre(AnswerGroup{day - 2, "Noun", "Genitive Singular", {1, 0}},
                            AnswerGroup{day - 1, "Noun", "Dative Plural", {2, 1}},
                            AnswerGroup{day - 1, "Noun", "Genitive Singular", {2, 0}},
                            AnswerGroup{day, "General", "Noun", {1, 1}},
                            AnswerGroup{day, "Cardinal", "Masculine Genitive", {1, 0}},
                            AnswerGroup{day, "Cardinal", "Plural Dative", {1, 1}}));
}

TEST_F(ProgressFiguresTest, ScoreOverTimeGrammarCellsAndTheWeakest) {
    const ProgressFigures figures = gatherFigures(db(), memory::Fsrs(), day);
    // A kind's day tally adds its groups of that day, and its last tally sums all days: Noun on
    // day - 1 is {2, 1} + {2, 0} = {4, 1}, and over all days {1, 0} + {4, 1} = {5, 1}.
    EXPECT_THAT(figures.kinds,
                ElementsAre(KindHistory{"General", {{day, {1, 1}}}, {1, 1}},
                            KindHistory{"Noun", {{day - 2, {1, 0}}, {day - 1, {4, 1}}}, {5, 1}},
                            KindHistory{"Cardinal", {{day, {2, 1}}}, {2, 1}}));
    // A cell sums every day: one answer on day - 2 and two on day - 1 give {3, 0}.
    EXPECT_EQ(cell(figures, "Noun", "Genitive Singular"), (Tally{3, 0}));
    EXPECT_EQ(cell(figures, "Noun", "Dative Plural"), (Tally{2, 1}));
    // A label nobody answered still has its cell, at zero.
    EXPECT_EQ(cell(figures, "Noun", "Dative Singular"), (Tally{0, 0}));
    EXPECT_EQ(cell(figures, "Cardinal", "Plural Dative"), (Tally{1, 1}));

    // Lowest accuracy first; of two cells never right, the more answered first.
    std::vector<std::string> weakest;
    // Accuracy is right over answered. Genitive Singular at 0 of 3 ties with Masculine Genitive at
    // 0 of 1 and goes first for having more answers. Dative Plural at 1 of 2 comes next, and
    // Plural Dative at 1 of 1 would be fourth.
    for (const WeakCell& weak : weakestCells(figures, 3)) {
        weakest.push_back(weak.layout().kind + ": " + weak.label());
    }
    EXPECT_THAT(weakest, ElementsAre("Noun: Genitive Singular", "Cardinal: Masculine Genitive",
                                     "Noun: Dative Plural"));
    // Only answered cells are listed, so asking for ten gives the four that have answers; Dative
    // Singular, at zero, is left out.
    EXPECT_EQ(weakestCells(figures, 10).size(), 4u);

    // Misses per word within the cell, most first; the 2 and the 1 add up to the cell's three
    // wrong answers.
    EXPECT_THAT(store::mostMissed(db(), "Noun", "Genitive Singular", 5),
                ElementsAre(store::MissedWord{words_.dom, "дом", 2},
                            store::MissedWord{words_.kot, "кот", 1}));
    EXPECT_THAT(store::mostMissed(db(), "Noun", "Genitive Singular", 1), ::testing::SizeIs(1));
    EXPECT_TRUE(store::mostMissed(db(), "Noun", "Dative Singular", 5).empty());
    // Kind and label must both match: Genitive Singular under Adjective has no answers in this
    // history.
    EXPECT_TRUE(store::mostMissed(db(), "Adjective", "Genitive Singular", 5).empty());
}

TEST_F(ProgressFiguresTest, MemoryForecastTotalsAndStreak) {
    const ProgressFigures figures = gatherFigures(db(), memory::Fsrs(), day);
    // One word falls in each of the four recall bands of the FSRS memory model at the history's
    // day.
    EXPECT_EQ(figures.bands, (memory::RecallBands{1, 1, 1, 1}));
    ASSERT_EQ(figures.forecast.size(), static_cast<std::size_t>(kForecastDays));
    // A review already overdue falls on today, the first of the forecast's days.
    EXPECT_EQ(figures.forecast[0], (store::DueOnDay{day, 1})); // overdue counts today
    EXPECT_EQ(figures.forecast[2], (store::DueOnDay{day + 2, 1}));
    EXPECT_EQ(figures.forecast[9], (store::DueOnDay{day + 9, 1}));
    EXPECT_EQ(figures.forecast[29], (store::DueOnDay{day + 29, 0}));
    // Words, words reviewed, answers, study days and streak; the eight answers are the six groups'
    // 1 + 2 + 2 + 1 + 1 + 1.
    EXPECT_EQ(figures.totals, (Totals{3, 2, 8, 3, 3}));

    // A day not studied yet keeps yesterday's streak; a day missed ends it.
    EXPECT_EQ(gatherFigures(db(), memory::Fsrs(), day + 1).totals.streak, 3);
    // By day + 2 the day before has passed with no answers, so the streak drops to zero.
    EXPECT_EQ(gatherFigures(db(), memory::Fsrs(), day + 2).totals.streak, 0);
}

// A label maps to its cell whatever its letter case. A label from another kind's scheme gets no
// cell, such as Masculine Genitive under Noun, and so does a label that is in no table.
TEST(GrammarCells, EachLabelFallsInItsCell) {
    struct Case {
        const char* kind;
        const char* label;
        std::optional<GrammarCell> cell;
    };
    const Case cases[] = {
        {"Noun", "Genitive Singular", GrammarCell{0, 3, 0}},
        {"Noun", "Instrumental Plural", GrammarCell{0, 5, 1}},
        {"Noun", "Usage", std::nullopt},
        {"Adjective", "Feminine Short Form", GrammarCell{1, 6, 1}},
        {"Adjective", "feminine genitive", GrammarCell{1, 3, 1}},
        {"Adjective", "Comparative", std::nullopt},
        {"Pronoun", "Plural Instrumental", GrammarCell{2, 5, 3}},
        {"Verb", "Вы", GrammarCell{3, 4, 0}},
        {"Verb", "Imperative (Singular)", GrammarCell{3, 1, 2}},
        {"Verb", "Feminine Past Tense", GrammarCell{3, 7, 1}},
        {"Verb", "Past Passive Participle", GrammarCell{3, 11, 1}},
        {"Verb", "Verbal Adverb", std::nullopt},
        {"Preposition", "Prepositional", GrammarCell{4, 4, 0}},
        {"Cardinal", "Masculine Nominative", GrammarCell{5, 0, 0}},
        {"Ordinal", "Neuter Accusative", GrammarCell{6, 1, 2}},
        {"General", "Noun", std::nullopt},
        {"Noun", "Masculine Genitive", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grammarCellOf(c.kind, c.label), c.cell) << c.kind << ": " << c.label;
    }
    // Every table has exactly one label for each of its cells.
    for (const GrammarTable& table : grammarTables()) {
        EXPECT_EQ(table.labels.size(), table.rows.size() * table.columns.size()) << table.title;
    }
}

} // namespace
} // namespace lexibor::stats

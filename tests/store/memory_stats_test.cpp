// The figures the statistics of a list are made of, on a list with a known history and memory.

#include "memory/recall_bands.h"
#include "store/answer_log.h"
#include "store/answer_stats.h"
#include "store/list_file.h"
#include "store/memory_rows.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace lexibor::store {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::TempDir;
using ::testing::ElementsAre;

// A day number; at() turns it into seconds, so at(day) is 20000 × 86400 = 1,728,000,000 and at(day
// - 1, 5) is five seconds into the previous day.
constexpr std::int64_t day = 20'000;

std::int64_t at(std::int64_t onDay, std::int64_t second = 0) {
    return onDay * 86'400 + second;
}

class MemoryStats : public ::testing::Test {
  protected:
    void SetUp() override {
        buildNewList(dir_ / "list.mdb");
        list_.emplace(dir_ / "list.mdb");
        Database& db = list_->database();
        dom_ = addWord(db, "дом", "house", "Noun");
        kot_ = addWord(db, "кот", "cat", "Noun");
        addWord(db, "лес", "forest", "Noun");
        // The log holds three misses of Genitive Singular (two for дом, one for кот, over the two
        // days before day) and two right answers on day. One right answer has word id 0, tied to
        // no word.
        AnswerLog log(db);
        log.append({dom_, "Noun", Direction::RussianToRussian, "Genitive Singular", false, 0,
                    at(day - 2)});
        log.append({kot_, "Noun", Direction::RussianToRussian, "Genitive Singular", false, 0,
                    at(day - 1)});
        log.append({dom_, "Noun", Direction::RussianToRussian, "Genitive Singular", false, 0,
                    at(day - 1, 5)});
        log.append({dom_, "General", Direction::RussianToEnglish, "Noun", true, 0, at(day)});
        log.append(
            {0, "Cardinal", Direction::NumberToRussian, "Plural Dative", true, 0, at(day, 9)});
        MemoryRows memory(db);
        // On day: due, known (one day after a review, stability 10) and fading (stability 1,
        // ten days on, yet scheduled later by hand).
        memory.write({dom_, Direction::RussianToEnglish, 3.0, 5.0, day - 5, day - 5, day - 1});
        memory.write({dom_, Direction::EnglishToRussian, 10.0, 5.0, day - 1, day - 1, day + 9});
        memory.write({kot_, Direction::RussianToEnglish, 1.0, 5.0, day - 10, day - 10, day + 2});
    }
    Database& db() { return list_->database(); }

    TempDir dir_;
    std::optional<OpenList> list_;
    std::int64_t dom_ = 0;
    std::int64_t kot_ = 0;
};

TEST_F(MemoryStats, ScoresByDayAndLabelAndTheMostMissedWords) {
    // Each score counts answers then right answers per day and label: day - 1 holds two Noun
    // misses, so {2, 0}.
    EXPECT_THAT(dailyScores(db()),
                ElementsAre(DayScore{day - 2, "Noun", {1, 0}}, DayScore{day - 1, "Noun", {2, 0}},
                            DayScore{day, "General", {1, 1}}, DayScore{day, "Cardinal", {1, 1}}));
    EXPECT_THAT(labelScores(db()), ElementsAre(LabelScore{"General", "Noun", {1, 1}},
                                               LabelScore{"Noun", "Genitive Singular", {3, 0}},
                                               LabelScore{"Cardinal", "Plural Dative", {1, 1}}));
    // дом was missed twice and кот once, so the most missed word comes first; a form with no
    // answers gives an empty list.
    EXPECT_THAT(mostMissed(db(), "Noun", "Genitive Singular", 5),
                ElementsAre(MissedWord{dom_, "дом", 2}, MissedWord{kot_, "кот", 1}));
    EXPECT_TRUE(mostMissed(db(), "Noun", "Dative Plural", 5).empty());
}

TEST_F(MemoryStats, ForecastTotalsStreakAndRecallBands) {
    // The дом row due on day - 1 is overdue and counts on the first forecast day. кот counts on
    // day + 2. The row due on day + 9 falls outside the three days.
    EXPECT_THAT(dueForecast(db(), day, 3),
                ElementsAre(DueOnDay{day, 1}, DueOnDay{day + 1, 0}, DueOnDay{day + 2, 1}));
    EXPECT_EQ(totals(db()), (Totals{3, 2, 5, 3}));
    // Answers on day - 2, day - 1 and day make a streak of 3.
    EXPECT_EQ(studyStreak(db(), day), 3);
    EXPECT_EQ(studyStreak(db(), day + 1), 3); // today not studied yet: the streak holds
    // Both day and day + 1 are asked about at day + 2, and day + 1 had no answers, so the streak
    // is broken.
    EXPECT_EQ(studyStreak(db(), day + 2), 0);
    EXPECT_EQ(memory::recallBands(db(), memory::Fsrs(), day), (memory::RecallBands{1, 1, 1, 1}));
}

} // namespace
} // namespace lexibor::store

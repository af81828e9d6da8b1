// lexibor-list due, history and stats on a real list with a known memory and history.

#include "memory/clock.h"
#include "store/answer_log.h"
#include "store/list_file.h"
#include "store/memory_rows.h"
#include "store/schema.h"
#include "support/known_history.h"
#include "support/list_fixture.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace lexibor::store {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::runListTool;
using lexibor::testing::TempDir;

// Fixture that builds a new list at path_ and saves it before each test. The list holds дом and
// кот, three memory rows and two answers, all dated relative to day_ (2026-03-10). The due test
// shows the last field of each memory row as the printed due date.
class MemoryCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        buildNewList(path_);
        OpenList list(path_);
        Database& db = list.database();
        const std::int64_t dom = addWord(db, "дом", "house", "Noun");
        const std::int64_t kot = addWord(db, "кот", "cat", "Noun");
        MemoryRows memory(db);
        memory.write({dom, Direction::RussianToEnglish, 10.0, 5.0, day_ - 20, day_ - 10, day_});
        // This row's due date, day_ - 4, prints as 2026-03-06, so on 2026-03-10 it is overdue.
        memory.write({kot, Direction::EnglishToRussian, 1.0, 5.0, day_ - 5, day_ - 5, day_ - 4});
        // Due day_ + 9 (2026-03-19), so this row stays out of the due list on 2026-03-10.
        memory.write({kot, Direction::RussianToEnglish, 9.0, 5.0, day_, day_, day_ + 9});
        AnswerLog log(db);
        // The answer time is seconds since the epoch: day_ * 86'400 + 3'661 prints as
        // 2026-03-10T01:01:01Z in the history CSV.
        log.append({dom, "General", Direction::RussianToEnglish, "Noun", true, 2'150,
                    day_ * 86'400 + 3'661});
        // Word id 0 comes out as an empty word_id field. The label, holding a comma and quotes,
        // exercises CSV quoting.
        log.append({0, "Cardinal", Direction::NumberToRussian, "Plural Dative, \"x\"", false, 0,
                    day_ * 86'400 + 7'200});
        list.save();
    }

    // dir_ must stay declared before path_, because members are initialized in declaration order
    // and path_ is built from dir_.
    TempDir dir_;
    std::filesystem::path path_ = dir_ / "list.mdb";
    std::int64_t day_ = *memory::parseDay("2026-03-10");
};

// Rows are ordered by the recall figure, 0.7605 before 0.9000. On 2026-03-09 дом (due 03-10) is
// not yet due.
TEST_F(MemoryCommands, DuePrintsTheDueWordsLeastRecalledFirst) {
    const auto run = runListTool({"due", path_.string(), "--on", "2026-03-10"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2\tкот\ten-ru\t2026-03-06\t0.7605\n"
                       "1\tдом\tru-en\t2026-03-10\t0.9000\n");
    EXPECT_EQ(runListTool({"due", path_.string(), "--on", "2026-03-09"}).out.find("дом"),
              std::string::npos);

    // An impossible calendar day, the wrong field order and an unpadded month each exit 2 and name
    // the expected format.
    for (const char* bad : {"2026-02-30", "10.03.2026", "2026-3-10"}) {
        const auto refused = runListTool({"due", path_.string(), "--on", bad});
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_NE(refused.err.find("YYYY-MM-DD"), std::string::npos) << bad;
    }
    // A file that does not exist is a run failure (1), not a usage error (2).
    EXPECT_EQ(runListTool({"due", (dir_ / "missing.mdb").string()}).status, 1);
}

// Lines end in CRLF and the header comes first. Embedded quotes are doubled inside a quoted field.
TEST_F(MemoryCommands, HistoryPrintsEveryAnswerAsCsv) {
    const auto run = runListTool({"history", path_.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "answered_at,word_id,kind,direction,label,correct,taken_ms\r\n"
              "2026-03-10T01:01:01Z,1,General,ru-en,Noun,1,2150\r\n"
              "2026-03-10T02:00:00Z,,Cardinal,num-ru,\"Plural Dative, \"\"x\"\"\",0,0\r\n");
}

TEST_F(MemoryCommands, ANewerListIsRefusedWithItsReason) {
    {
        // The block ends this Database's lifetime before the tool opens the same file.
        Database database(path_, Database::Mode::ReadWrite, kListKey);
        database.execute("UPDATE SchemaVersion SET Version = 7");
    }
    const auto run = runListTool({"history", path_.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("newer version of Lexibor"), std::string::npos) << run.err;
}

// Each kind line gives answers, correct answers and a percentage, e.g. Noun 5 answers, 1 correct,
// 20. The cell lines run from 0% up to 100%. Three study days in a row ending on kHistoryDay give
// a streak of 3.
TEST(StatsCommand, PrintsTotalsAccuracyByKindAndTheWeakestCells) {
    const TempDir dir;
    const auto path = dir / "list.mdb";
    buildNewList(path);
    {
        OpenList list(path);
        lexibor::testing::addKnownHistory(list.database());
        list.save();
    }
    const std::string day = memory::dayText(lexibor::testing::kHistoryDay);
    const auto run = runListTool({"stats", path.string(), "--on", day});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "total\twords\t3\n"
                       "total\twords reviewed\t2\n"
                       "total\tanswers\t8\n"
                       "total\tstudy days\t3\n"
                       "total\tstreak\t3\n"
                       "kind\tGeneral\t1\t1\t100\n"
                       "kind\tNoun\t5\t1\t20\n"
                       "kind\tCardinal\t2\t1\t50\n"
                       "cell\tNoun\tGenitive Singular\t3\t0\t0\n"
                       "cell\tCardinal\tMasculine Genitive\t1\t0\t0\n"
                       "cell\tNoun\tDative Plural\t2\t1\t50\n"
                       "cell\tCardinal\tPlural Dative\t1\t1\t100\n");

    // Two days on, the streak is broken.
    const std::string later = memory::dayText(lexibor::testing::kHistoryDay + 2);
    EXPECT_NE(runListTool({"stats", path.string(), "--on", later}).out.find("streak\t0\n"),
              std::string::npos);

    // Each refusal expects a status, 2 for bad usage and 1 for a missing file, with stdout empty
    // and a message on stderr.
    struct Refusal {
        std::vector<std::string> arguments;
        int status;
    };
    for (const Refusal& refusal :
         {Refusal{{"stats"}, 2}, Refusal{{"stats", path.string(), "--on", "2024-13-01"}, 2},
          Refusal{{"stats", path.string(), "extra"}, 2},
          Refusal{{"stats", (dir / "missing.mdb").string()}, 1}}) {
        const auto refused = runListTool(refusal.arguments);
        EXPECT_EQ(refused.status, refusal.status) << refusal.arguments.back();
        EXPECT_TRUE(refused.out.empty());
        EXPECT_FALSE(refused.err.empty());
    }
}

} // namespace
} // namespace lexibor::store

// lexibor-list due and history on a real list with a known memory and history.

#include "memory/clock.h"
#include "store/answer_log.h"
#include "store/list_file.h"
#include "store/memory_rows.h"
#include "store/schema.h"
#include "support/list_fixture.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace lexibor::store {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::runListTool;
using lexibor::testing::TempDir;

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
        memory.write({kot, Direction::EnglishToRussian, 1.0, 5.0, day_ - 5, day_ - 5, day_ - 4});
        memory.write({kot, Direction::RussianToEnglish, 9.0, 5.0, day_, day_, day_ + 9});
        AnswerLog log(db);
        log.append({dom, "General", Direction::RussianToEnglish, "Noun", true, 2'150,
                    day_ * 86'400 + 3'661});
        log.append({0, "Cardinal", Direction::NumberToRussian, "Plural Dative, \"x\"", false, 0,
                    day_ * 86'400 + 7'200});
        list.save();
    }

    TempDir dir_;
    std::filesystem::path path_ = dir_ / "list.mdb";
    std::int64_t day_ = *memory::parseDay("2026-03-10");
};

TEST_F(MemoryCommands, DuePrintsTheDueWordsLeastRecalledFirst) {
    const auto run = runListTool({"due", path_.string(), "--on", "2026-03-10"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2\tкот\ten-ru\t2026-03-06\t0.7605\n"
                       "1\tдом\tru-en\t2026-03-10\t0.9000\n");
    EXPECT_EQ(runListTool({"due", path_.string(), "--on", "2026-03-09"}).out.find("дом"),
              std::string::npos);

    for (const char* bad : {"2026-02-30", "10.03.2026", "2026-3-10"}) {
        const auto refused = runListTool({"due", path_.string(), "--on", bad});
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_NE(refused.err.find("YYYY-MM-DD"), std::string::npos) << bad;
    }
    EXPECT_EQ(runListTool({"due", (dir_ / "missing.mdb").string()}).status, 1);
}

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
        Database database(path_, Database::Mode::ReadWrite, kListKey);
        database.execute("UPDATE SchemaVersion SET Version = 7");
    }
    const auto run = runListTool({"history", path_.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("newer version of Lexibor"), std::string::npos) << run.err;
}

} // namespace
} // namespace lexibor::store

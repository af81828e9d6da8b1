#include "store/bulk_insert.h"
#include "store/list_file.h"
#include "store/word_rows.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lexibor::store {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::TempDir;
using ::testing::ElementsAre;

class BulkInsertTest : public ::testing::Test {
  protected:
    void SetUp() override {
        buildNewList(dir_ / "list.mdb");
        list_.emplace(dir_ / "list.mdb");
    }

    std::vector<std::string> column(std::string_view sql) {
        std::vector<std::string> values;
        Statement statement = database().prepare(sql);
        while (statement.step()) {
            values.push_back(statement.text(0));
        }
        return values;
    }

    std::vector<std::string> indexes() {
        return column("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                      "tbl_name = 'Master' AND sql IS NOT NULL ORDER BY name");
    }

    Database& database() { return list_->database(); }

    TempDir dir_;
    std::optional<OpenList> list_;
};

TEST_F(BulkInsertTest, IndexesSetAsideComeBackBuiltOrWithTheRollback) {
    const std::vector<std::string> before = indexes();
    ASSERT_EQ(before.size(), 3u);
    const auto cacheSize = database().queryInteger("PRAGMA cache_size");
    database().execute("COMMIT"); // each round in a transaction of its own, as a merge does
    for (const bool finished : {true, false}) {
        {
            BulkInsert bulk(database());
            Transaction transaction(database());
            bulk.setIndexesAside();
            EXPECT_TRUE(indexes().empty());
            addWord(database(), "яблоко", "apple", "Noun");
            addWord(database(), "арбуз", "watermelon", "Noun");
            if (finished) {
                bulk.finish();
                transaction.commit();
            }
        }
        EXPECT_EQ(indexes(), before) << (finished ? "built" : "rolled back");
        EXPECT_EQ(database().queryInteger("PRAGMA cache_size"), cacheSize);
    }
    EXPECT_THAT(column("SELECT Russian FROM Master ORDER BY Russian, English, WordType"),
                ElementsAre("арбуз", "яблоко"));
    EXPECT_THAT(column("PRAGMA integrity_check"), ElementsAre("ok"));
}

TEST_F(BulkInsertTest, AnImportWithoutCommitTakesBackItsWordsAndNothingElse) {
    addWord(database(), "кот", "cat", "Noun"); // pending before the import
    const WordRow dog{0, "пёс", "dog", "Noun", {}};
    {
        WordImport import(database());
        import.add(dog);
        EXPECT_THAT(column("SELECT Russian FROM Master ORDER BY Word_ID"),
                    ElementsAre("кот", "пёс"));
    }
    EXPECT_THAT(column("SELECT Russian FROM Master ORDER BY Word_ID"), ElementsAre("кот"));
    {
        WordImport import(database());
        import.add(dog);
        import.commit();
    }
    list_->save();
    EXPECT_THAT(column("SELECT Russian FROM Master ORDER BY Word_ID"), ElementsAre("кот", "пёс"));
}

} // namespace
} // namespace lexibor::store

/*
 * Checks that bulk word inserts set the Master table's named indexes aside once enough words have
 * gone in, and bring them back whole. The work may end with finish and commit, with a rollback, or
 * with the table growing to the size allowed to sort. BulkInsert is driven directly, inside a
 * Transaction, with wordAdded after each row. WordImport takes the same options, adds rows with
 * add and keeps them only on commit. The result is checked against sqlite_master and SQLite's
 * integrity_check.
 */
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

    // Runs a query and collects its first column as text, one entry per row.
    std::vector<std::string> column(std::string_view sql) {
        std::vector<std::string> values;
        Statement statement = database().prepare(sql);
        while (statement.step()) {
            values.push_back(statement.text(0));
        }
        return values;
    }

    // Only named indexes on Master are listed; SQLite stores no sql for the indexes it makes
    // itself for constraints, so those are left out.
    std::vector<std::string> indexes() {
        return column("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                      "tbl_name = 'Master' AND sql IS NOT NULL ORDER BY name");
    }

    Database& database() { return list_->database(); }

    TempDir dir_;
    std::optional<OpenList> list_;
};

// With fewestToSetAside at 2, the first word leaves the three indexes in place and the second
// removes them. A round that calls finish and commits gets them rebuilt. A round left without a
// commit gets them back through the rollback. The cache size set for the bulk work is restored
// after either round.
TEST_F(BulkInsertTest, IndexesSetAsideComeBackBuiltOrWithTheRollback) {
    const std::vector<std::string> before = indexes();
    ASSERT_EQ(before.size(), 3u);
    const auto cacheSize = database().queryInteger("PRAGMA cache_size");
    database().execute("COMMIT"); // each round in a transaction of its own, as a merge does
    for (const bool finished : {true, false}) {
        {
            // The BulkInsert is made before the Transaction, so the transaction is undone first
            // when both go out of scope.
            BulkInsert bulk(database(), 0, {.fewestToSetAside = 2, .mostToSort = 100});
            Transaction transaction(database());
            addWord(database(), "яблоко", "apple", "Noun");
            bulk.wordAdded();
            EXPECT_EQ(indexes(), before) << "one word is too few to set them aside for";
            addWord(database(), "арбуз", "watermelon", "Noun");
            bulk.wordAdded();
            EXPECT_TRUE(indexes().empty());
            if (finished) {
                bulk.finish();
                transaction.commit();
            }
        }
        EXPECT_EQ(indexes(), before) << (finished ? "built" : "rolled back");
        EXPECT_EQ(database().queryInteger("PRAGMA cache_size"), cacheSize);
    }
    // Only the finished round's words stay; the rolled-back round added the same two words and
    // left none.
    EXPECT_THAT(column("SELECT Russian FROM Master ORDER BY Russian, English, WordType"),
                ElementsAre("арбуз", "яблоко"));
    EXPECT_THAT(column("PRAGMA integrity_check"), ElementsAre("ok"));
}

// With mostToSort at 4, the indexes are gone only after words 2 and 3. They are back once the
// fourth word is in, and words 5 and 6 go in with them in place.
TEST_F(BulkInsertTest, AListGrownPastWhatMaySortHasItsIndexesBuiltAndKept) {
    const std::vector<std::string> before = indexes();
    const std::vector<std::string> words{"ёж", "дом", "гора", "вода", "банк", "арка"};
    {
        WordImport import(database(), {.fewestToSetAside = 2, .mostToSort = 4});
        for (std::size_t i = 0; i < words.size(); ++i) {
            import.add(WordRow{0, words[i], "w" + std::to_string(i), "Noun", {}});
            EXPECT_EQ(indexes().empty(), i == 1 || i == 2) << "after word " << i + 1;
        }
        import.commit();
    }
    EXPECT_EQ(indexes(), before);
    // INDEXED BY makes the query fail unless MasterByRussian exists, so this also proves the index
    // was rebuilt and can be used.
    EXPECT_THAT(column("SELECT Russian FROM Master INDEXED BY MasterByRussian "
                       "ORDER BY Russian, English, WordType"),
                ElementsAre("арка", "банк", "вода", "гора", "дом", "ёж"));
    EXPECT_THAT(column("PRAGMA integrity_check"), ElementsAre("ok"));
}

// кот is added before the import and is not yet saved. An import dropped without commit takes back
// only пёс; a committed import followed by a save keeps both words.
TEST_F(BulkInsertTest, AnImportWithoutCommitTakesBackItsWordsAndNothingElse) {
    addWord(database(), "кот", "cat", "Noun"); // pending before the import
    const WordRow dog{0, "пёс", "dog", "Noun", {}};
    {
        WordImport import(database());
        import.add(dog);
        EXPECT_THAT(column("SELECT Russian FROM Master ORDER BY Word_ID"),
                    ElementsAre("кот", "пёс"));
    }
    // Leaving the block without commit takes back the imported dog and nothing added before the
    // import.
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

#include "store/list_file.h"
#include "store/schema.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace lexibor::store {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::fileBytes;
using lexibor::testing::TempDir;
using lexibor::testing::writeFile;
using ::testing::ElementsAre;

class ListSchema : public ::testing::Test {
  protected:
    void SetUp() override {
        buildNewList(path_);
        // list_ is optional so that reopen can destroy the OpenList, closing the file, and then
        // build a new one on the same path.
        list_.emplace(path_);
    }

    Database& database() { return list_->database(); }

    void reopen() {
        // The old handle is reset before the new one opens the same file, so changes made since
        // the last save are dropped.
        list_.reset();
        list_.emplace(path_);
    }

    std::vector<std::string> column(std::string_view sql, int index = 0) {
        std::vector<std::string> values;
        Statement statement = database().prepare(sql);
        while (statement.step()) {
            values.push_back(statement.text(index));
        }
        return values;
    }

    TempDir dir_;
    std::filesystem::path path_ = dir_ / "Verbs.mdb";
    std::optional<OpenList> list_;
};

TEST_F(ListSchema, FreshListHasItsTablesTheirRelationsAndTheSettingsRow) {
    // Ordering by rowid of sqlite_master gives the order in which the tables were created.
    EXPECT_THAT(column("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                       "'sqlite*' ORDER BY rowid"),
                ElementsAre("Master", "Noun", "Adjective", "Verb", "Preposition", "Feedback",
                            "Results", "Settings", "FormLabel", "Answer", "Memory",
                            "SchemaVersion"));
    EXPECT_EQ(listFormatVersion(database()), kSchemaVersion);
    for (const char* detail : {"Noun", "Adjective", "Verb", "Preposition"}) {
        // Only the first foreign key row of each table is checked: column 2 is the parent table, 3
        // and 4 the child and parent columns, 6 the ON DELETE action.
        Statement keys = database().prepare(std::string("PRAGMA foreign_key_list(") + detail + ")");
        ASSERT_TRUE(keys.step()) << detail;
        EXPECT_EQ(keys.text(2), "Master");
        EXPECT_EQ(keys.text(3), "Word_ID");
        EXPECT_EQ(keys.text(4), "Word_ID");
        EXPECT_EQ(keys.text(6), "CASCADE");
    }
    EXPECT_THAT(column("PRAGMA table_info(Verb)", 1),
                ElementsAre("Word_ID", "Ya", "Ty", "Him", "My", "Vy", "Oni", "PastMale", "PastFem",
                            "PastNeut", "PastPlur", "ActPre", "ActPast", "PasPre", "PasPast",
                            "Imper1", "Imper2", "Usage", "Adverb", "Partner", "Perfect", "Reflex"));
    // Joining both fields with '/' checks the Settings values and that exactly one row exists, in
    // one comparison.
    EXPECT_THAT(column("SELECT Version || '/' || TestNum FROM Settings"), ElementsAre("VeR1AaA/0"));
}

TEST_F(ListSchema, KeysCountOnAndDetailRowsNeedTheirWord) {
    Database& db = database();
    EXPECT_EQ(addWord(db, "книга", "book", "Noun"), 1);
    EXPECT_EQ(addWord(db, "дом", "house", "Noun"), 2);
    db.execute("DELETE FROM Master WHERE Word_ID = 2");
    // Deleting key 2, the highest, does not free it: the next word must get 3.
    EXPECT_EQ(addWord(db, "лес", "forest", "Noun"), 3) << "keys are never reused";
    // No word 99 exists, so the foreign key to Master must refuse the row.
    EXPECT_THROW(db.execute("INSERT INTO Noun (Word_ID) VALUES (99)"), StoreError);
}

TEST_F(ListSchema, DeletingAWordDeletesItsDetailRow) {
    Database& db = database();
    const auto id = addWord(db, "читать", "to read", "Verb");
    db.prepare("INSERT INTO Verb (Word_ID, Ya) VALUES (?1, 'читаю')").bind(1, id).run();
    db.prepare("DELETE FROM Master WHERE Word_ID = ?1").bind(1, id).run();
    EXPECT_EQ(db.queryInteger("SELECT COUNT(*) FROM Verb"), 0);
}

TEST_F(ListSchema, AcceptsEmptyTextAndRefusesOverlongTextAndOutOfRangeCodes) {
    Database& db = database();
    const auto id = addWord(db, "", "", "");
    EXPECT_NO_THROW(db.prepare("INSERT INTO Noun (Word_ID, AccSing, Usage) VALUES (?1, '', '')")
                        .bind(1, id)
                        .run());
    EXPECT_NO_THROW(db.execute("INSERT INTO Feedback VALUES ('', '', '', '')"));
    // The limits count characters, not bytes: fifty 'ж' are 100 bytes in UTF-8 and are accepted,
    // while a 51st letter is refused.
    const std::string fiftyLetters(50, 'x');
    std::string fiftyCyrillic;
    for (int i = 0; i < 50; ++i) {
        fiftyCyrillic += "ж";
    }
    EXPECT_NO_THROW(addWord(db, fiftyCyrillic, fiftyLetters, "Noun"));
    EXPECT_THROW(addWord(db, fiftyCyrillic + "ж", "x", "Noun"), StoreError);
    // A word class of 21 letters is too long and is refused.
    EXPECT_THROW(addWord(db, "x", "x", std::string(21, 'N')), StoreError);
    // Gender is checked both for range (40000 is refused) and for type (text is refused).
    EXPECT_THROW(db.prepare("UPDATE Noun SET Gender = 40000").run(), StoreError);
    EXPECT_THROW(db.prepare("UPDATE Noun SET Gender = 'two'").run(), StoreError);
}

TEST_F(ListSchema, OpeningDropsLeftoverScratchTablesAndSaveKeepsWork) {
    Database& db = database();
    addWord(db, "кот", "cat", "Noun");
    // These scratch tables are saved into the file so that the next opening has to remove them.
    db.execute("CREATE TABLE test1 (Question TEXT); CREATE TABLE ProGuess (Choice TEXT); "
               "CREATE TABLE Pronoun (Russian TEXT)");
    list_->save();
    addWord(db, "пёс", "dog", "Noun"); // never saved: discarded on close
    reopen();
    EXPECT_EQ(database().queryInteger("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                      "('test1', 'ProGuess', 'Pronoun')"),
              0);
    // Only the saved word remains; the word added after the save was lost when the list was
    // closed.
    EXPECT_THAT(column("SELECT Russian FROM Master"), ElementsAre("кот"));
}

} // namespace
} // namespace lexibor::store

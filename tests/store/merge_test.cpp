/*
 * Tests OpenList::merge, which copies the words of another list file into the open list. The
 * fixture builds two fresh lists and opens the target; fillOther fills the source through its own
 * OpenList and saves it. Tests check that new keys run on after the target's highest key, and that
 * detail rows follow only correctly cased word classes. They also check that the source file is
 * left unchanged, that pending work in the target is saved even when nothing merges, and that bad
 * sources and key overflow are refused without changes. A process killed mid-merge, forked per
 * kill point, must leave the file as last saved.
 */
#include "store/list_file.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
using ::testing::ElementsAre;

class Merge : public ::testing::Test {
  protected:
    void SetUp() override {
        buildNewList(dir_ / "into.mdb");
        buildNewList(other_);
        // Only the target stays open; the source is opened and closed inside fillOther.
        into_.emplace(dir_ / "into.mdb");
    }

    // Fills the other list: a verb with forms, an adverb, a "noun" in the wrong letter case
    // with a stray detail row, and a noun, with a gap in the keys.
    void fillOther() {
        OpenList other(other_);
        Database& db = other.database();
        const auto verb = addWord(db, "читать", "to read", "Verb");
        db.prepare("INSERT INTO Verb (Word_ID, Ya, Partner, Perfect, Reflex) "
                   "VALUES (?1, 'читаю', 'прочитать', 1, 0)")
            .bind(1, verb)
            .run();
        addWord(db, "быстро", "quickly", "Adverb");
        // Deleting this key leaves a gap in the source's keys, while the merged keys still come
        // out consecutive.
        const auto gap = addWord(db, "gap", "", "Other");
        db.prepare("DELETE FROM Master WHERE Word_ID = ?1").bind(1, gap).run();
        const auto lowerNoun = addWord(db, "стол", "table", "noun");
        db.prepare("INSERT INTO Noun (Word_ID, GenSing) VALUES (?1, 'стола')")
            .bind(1, lowerNoun)
            .run();
        const auto noun = addWord(db, "nobody's", "it's", "Noun");
        // Apostrophes in the text and in the SQL literal check that values are copied intact
        // through quoting.
        db.prepare("INSERT INTO Noun (Word_ID, GenSing, Gender) VALUES (?1, 'o''clock', 2)")
            .bind(1, noun)
            .run();
        other.save();
    }

    std::vector<std::string> rows(std::string_view sql) {
        std::vector<std::string> values;
        Statement statement = into_->database().prepare(sql);
        while (statement.step()) {
            values.push_back(statement.text(0));
        }
        return values;
    }

    TempDir dir_;
    std::filesystem::path other_ = dir_ / "other's list.mdb";
    std::optional<OpenList> into_;
};

TEST_F(Merge, NumbersWordsAfterTheHighestKeyInTheOtherListsOrder) {
    fillOther();
    Database& db = into_->database();
    // Key 57 is the target's highest, so the four source words get 58 to 61 in the source's key
    // order.
    db.execute("INSERT INTO Master (Word_ID, Russian, English, WordType) "
               "VALUES (57, 'дом', 'house', 'Noun')");
    const std::string otherBefore = fileBytes(other_);
    std::vector<int> progress;
    // Progress is reported as 0 and then once per word, 0 to 4 for four words; the second argument
    // is ignored here.
    EXPECT_EQ(into_->merge(other_, [&](int value, int) { progress.push_back(value); }), 4);
    EXPECT_THAT(progress, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(rows("SELECT Word_ID || ' ' || Russian || ' ' || WordType FROM Master "
                     "ORDER BY Word_ID"),
                ElementsAre("57 дом Noun", "58 читать Verb", "59 быстро Adverb", "60 стол noun",
                            "61 nobody's Noun"));
    EXPECT_THAT(rows("SELECT Word_ID || Ya || Partner || Perfect FROM Verb"),
                ElementsAre("58читаюпрочитать1"));
    EXPECT_THAT(rows("SELECT Word_ID || ' ' || GenSing || Gender FROM Noun"),
                ElementsAre("61 o'clock2"))
        << "a class in the wrong letter case brings only its word";
    EXPECT_FALSE(db.inTransaction() == false) << "a new transaction is pending";
    EXPECT_EQ(fileBytes(other_), otherBefore) << "the other list is not modified";
}

TEST_F(Merge, AnEmptyListStillSavesPendingChanges) {
    addWord(into_->database(), "кот", "cat", "Noun");
    // An empty source adds no words, yet the pending кот must be committed, since it survives
    // closing without a save.
    EXPECT_EQ(into_->merge(other_), 0);
    into_.reset(); // closing without saving
    into_.emplace(dir_ / "into.mdb");
    EXPECT_THAT(rows("SELECT Russian FROM Master"), ElementsAre("кот"));
}

TEST_F(Merge, RefusesItselfAFileThatIsNotAListAndAMissingFile) {
    // Merging the open list's own file is refused.
    EXPECT_THROW(into_->merge(dir_ / "into.mdb"), StoreError);
    lexibor::testing::writeFile(dir_ / "notes.mdb", "not a list");
    EXPECT_THROW(into_->merge(dir_ / "notes.mdb"), StoreError);
    EXPECT_THROW(into_->merge(dir_ / "missing.mdb"), StoreError);
    // A failed merge from a missing path must not create that file.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.mdb"));
    addWord(into_->database(), "кот", "cat", "Noun");
    into_->save();
    EXPECT_THAT(rows("SELECT Russian FROM Master"), ElementsAre("кот"))
        << "the open list still works after a refused merge";
}

TEST_F(Merge, RefusesWordsThatWouldNeedKeysBeyondTheLargestAndChangesNothing) {
    fillOther();
    Database& db = into_->database();
    // 2147483645 is two below the 32-bit maximum of 2147483647, so only two more keys fit and the
    // four source words do not.
    db.execute("INSERT INTO Master (Word_ID, Russian, English, WordType) "
               "VALUES (2147483645, 'дом', 'house', 'Noun')");
    try {
        into_->merge(other_);
        ADD_FAILURE() << "four words merged after key 2147483645";
    } catch (const StoreError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("no room for 4 more words"));
    }
    // The target's pending word was saved before the merge was refused, and none of the four words
    // were added.
    EXPECT_THAT(rows("SELECT Word_ID FROM Master"), ElementsAre("2147483645"))
        << "the pending word was saved and nothing else was added";
    addWord(db, "кот", "cat", "Noun");
    into_->save();
    EXPECT_EQ(db.queryInteger("SELECT COUNT(*) FROM Master"), 2) << "the list is still usable";
}

TEST_F(Merge, AMergeKilledPartWayLeavesTheOpenListAsItWas) {
    {
        OpenList other(other_);
        for (int i = 0; i < 200; ++i) {
            addWord(other.database(), "слово" + std::to_string(i), "word", "Other");
        }
        other.save();
    }
    addWord(into_->database(), "кот", "cat", "Noun");
    into_->save();
    // The fixture's handle is closed so each forked child opens the file on its own.
    into_.reset();

    // Each child dies with _exit(9) when progress reaches killedAt, skipping all cleanup. 200 is
    // the last word, so the kill lands just before the commit.
    for (const int killedAt : {1, 100, 200}) { // the last word, just before the commit
        const pid_t child = fork();
        if (child == 0) {
            OpenList list(dir_ / "into.mdb");
            list.merge(other_, [killedAt](int value, int) {
                if (value == killedAt) {
                    _exit(9); // dies mid-merge, with some words inserted
                }
            });
            // Reached only if the callback never fired, which the status check would then report
            // as a failure.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 9);
        // After every kill the file must still pass checkListFile.
        EXPECT_EQ(checkListFile(dir_ / "into.mdb"), FileCheck::Valid);
    }
    into_.emplace(dir_ / "into.mdb");
    // Only the word saved before the merges is there: no killed merge left any word behind.
    EXPECT_THAT(rows("SELECT Russian FROM Master"), ElementsAre("кот"));
    EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));
}

} // namespace
} // namespace lexibor::store

/*
 * Tests UndoSteps, the open list's history of editing steps. Each step is recorded with a place, a
 * word id and a column, and a function that makes the change. undo reverts the newest step and
 * returns its place, or an empty result when there is none. The fixture saves three nouns, gives
 * стол a stored noun detail row with Gender 1, then reopens the list so that edits run in its
 * pending transaction. The tests show that steps undo newest first, and that a save, a pause or a
 * write made outside the steps ends the history while an unchanged record write does not. They
 * also show that a change that throws leaves no write and no step.
 */
#include "store/editor_rows.h"
#include "store/list_file.h"
#include "store/word_records.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace lexibor::store {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::TempDir;

// The English column as the int a step's place stores.
constexpr int english = static_cast<int>(EditorColumn::English);

// A saved list of three words, стол with its noun detail row stored, open with its transaction
// pending, as the list editor works on it.
class UndoStepsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        buildNewList(path_);
        {
            OpenList list(path_);
            stol_ = addWord(list.database(), "стол", "table", "Noun");
            addWord(list.database(), "дом", "house", "Noun");
            addWord(list.database(), "книга", "book", "Noun");
            // Reads стол's noun record, sets its gender code to 1 and writes it back, which stores
            // the detail row the removal and undo later depend on.
            WordRecord noun = *readWordRecord(list.database(), nounLayout(), stol_);
            noun.codes[NounCode::Gender] = 1;
            writeWordRecord(list.database(), nounLayout(), noun);
            // Saved so the fixture's words are on disk; everything the tests do after reopening
            // stays pending.
            list.save();
        }
        // Reopened in place, with its transaction pending as the editor works on it.
        list_.emplace(path_);
    }

    OpenList& list() { return *list_; }
    UndoSteps& steps() { return list_->undoSteps(); }

    std::string englishOf(const char* russian) {
        Statement query =
            list().database().prepare("SELECT English FROM Master WHERE Russian = ?1");
        query.bind(1, std::string_view(russian));
        // "none" when no word has that Russian.
        return query.step() ? query.text(0) : "none";
    }
    // -1 when the query gives no row.
    std::int64_t count(const char* sql) { return list().database().queryInteger(sql).value_or(-1); }

    // Changes a word's English as one step, the way the grid does.
    void editEnglish(EditorRows& rows, int position, const char* text) {
        // The place is the word now at that position with the English column; the change itself
        // runs inside record.
        steps().record({rows.row(position).wordId, english},
                       [&] { rows.setText(position, EditorColumn::English, text); });
    }

    TempDir dir_;
    std::filesystem::path path_ = dir_ / "Words.mdb";
    std::optional<OpenList> list_;
    std::int64_t stol_ = 0;
};

TEST_F(UndoStepsTest, StepsUndoOneAtATimeNewestFirstAndSayWhereTheChangeWas) {
    // Ordered by Russian, so positions 0, 1 and 2 are дом, книга and стол.
    EditorRows rows(list().database(), EditorOrder::Russian); // дом, книга, стол
    EXPECT_FALSE(steps().canUndo());
    editEnglish(rows, 0, "home");
    steps().record({stol_, english}, [&] { rows.remove(2); });
    // A new word has no key yet, so its place uses 0.
    steps().record({0, english}, [&] { rows.add(EditorColumn::English, "chair"); });
    editEnglish(rows, 1, "volume");
    ASSERT_TRUE(steps().canUndo());

    // The newest step, "volume" on книга, is undone first; the added "chair" is still there.
    auto place = steps().undo();
    ASSERT_TRUE(place);
    EXPECT_EQ(englishOf("книга"), "book");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE English = 'chair'"), 1);

    place = steps().undo(); // the added word goes
    ASSERT_TRUE(place);
    EXPECT_EQ(place->wordId, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE English = 'chair'"), 0);

    place = steps().undo(); // the deleted word comes back with its detail row
    ASSERT_TRUE(place);
    EXPECT_EQ(place->wordId, stol_);
    EXPECT_EQ(place->column, english);
    // Gender comes back as 1, so the detail row returned with its stored value.
    EXPECT_EQ(count(("SELECT Gender FROM Noun WHERE Word_ID = " + std::to_string(stol_)).c_str()),
              1);
    EXPECT_EQ(englishOf("дом"), "home");

    ASSERT_TRUE(steps().undo());
    EXPECT_EQ(englishOf("дом"), "house");
    EXPECT_FALSE(steps().canUndo());
    EXPECT_FALSE(steps().undo());
    // All four steps are undone and the list again holds its three words.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 3);
}

TEST_F(UndoStepsTest, NothingIsUndoneAcrossASaveOrAPauseAndWhatTheyKeptStaysKept) {
    EditorRows rows(list().database(), EditorOrder::Russian);
    editEnglish(rows, 0, "home");
    // The save commits "home" and clears the history.
    list().save();
    EXPECT_FALSE(steps().canUndo());
    EXPECT_FALSE(steps().undo());

    editEnglish(rows, 1, "volume");
    {
        // A quiz round records its answers outside the pending transaction.
        const OpenList::Pause quiz(list());
        list().database().execute("INSERT INTO Results (TestType, TestNum, TestCorr) "
                                  "VALUES ('General', 1, 5)");
    }
    EXPECT_FALSE(steps().canUndo());
    EXPECT_FALSE(steps().undo());

    // A step taken after the round undoes only itself.
    editEnglish(rows, 2, "desk");
    // Only "desk" is undone; "volume" and the round's result were committed and stay.
    ASSERT_TRUE(steps().undo());
    EXPECT_EQ(englishOf("стол"), "table");
    EXPECT_EQ(englishOf("книга"), "volume");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Results"), 1);

    // Closing now drops nothing that matters: "desk" was already undone.
    list_.reset(); // closing without saving keeps what the save and the round committed
    OpenList reopened(path_);
    Statement saved = reopened.database().prepare("SELECT English FROM Master ORDER BY Russian");
    std::vector<std::string> texts;
    while (saved.step()) {
        texts.push_back(saved.text(0));
    }
    // In Russian order дом, книга, стол: "home" from the save, "volume" from the pause, and стол's
    // own "table".
    EXPECT_EQ(texts, (std::vector<std::string>{"home", "volume", "table"}));
    EXPECT_EQ(reopened.database().queryInteger("SELECT COUNT(*) FROM Results"), 1);
}

TEST_F(UndoStepsTest, AWriteOutsideTheStepsEndsThemButStoringAnUnchangedRecordDoesNot) {
    EditorRows rows(list().database(), EditorOrder::Russian);
    editEnglish(rows, 0, "home");
    WordRecord noun = *readWordRecord(list().database(), nounLayout(), stol_);
    // Writing the record unchanged leaves the steps in place.
    writeWordRecord(list().database(), nounLayout(), noun); // an entry window that changed nothing
    EXPECT_TRUE(steps().canUndo());

    noun.texts[0] = "стол";
    // A real change made outside the steps ends them, so "home" can no longer be undone.
    writeWordRecord(list().database(), nounLayout(), noun); // the learner typed a form there
    EXPECT_FALSE(steps().canUndo());
    EXPECT_FALSE(steps().undo());
    EXPECT_EQ(englishOf("дом"), "home");
    EXPECT_EQ(readWordRecord(list().database(), nounLayout(), stol_)->texts[0], "стол");

    // Later steps undo again, without reaching back past the entry window's write.
    editEnglish(rows, 1, "volume");
    // The one new step undoes, and undo stops there, before the record write.
    ASSERT_TRUE(steps().undo());
    EXPECT_FALSE(steps().canUndo());
    EXPECT_EQ(readWordRecord(list().database(), nounLayout(), stol_)->texts[0], "стол");
}

TEST_F(UndoStepsTest, AChangeThatFailsLeavesNeitherItsWritesNorAStep) {
    EditorRows rows(list().database(), EditorOrder::Russian);
    // The change writes and then throws; record lets the exception through, undoes the write and
    // keeps no step.
    EXPECT_THROW(steps().record({stol_, english},
                                [&] {
                                    rows.setText(2, EditorColumn::English, "desk");
                                    throw std::runtime_error("refused halfway");
                                }),
                 std::runtime_error);
    EXPECT_EQ(englishOf("стол"), "table");
    EXPECT_FALSE(steps().canUndo());
}

} // namespace
} // namespace lexibor::store

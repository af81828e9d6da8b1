/*
 * Tests addWords, which adds SourceWord values to an open list's database, reports progress
 * through ImportControl's first callback and asks its second whether to cancel. Each test starts
 * from a new list file holding one word that was added before the import and not saved. That row
 * lets the checks tell the import's own rows from changes already pending.
 */
#include "exchange/word_import.h"
#include "store/list_file.h"
#include "store/schema.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace lexibor::exchange {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::TempDir;
using ::testing::ElementsAre;

class WordImport : public ::testing::Test {
  protected:
    // buildNewList makes the file, then the list is opened and one word is added among its pending
    // changes.
    void SetUp() override {
        store::buildNewList(dir_ / "list.mdb");
        list_.emplace(dir_ / "list.mdb");
        addWord(list_->database(), "несохранённое", "unsaved", "Other"); // pending, not saved
    }

    // The Russian of every Master row in Word_ID order, which is the order of adding.
    std::vector<std::string> russianWords() {
        std::vector<std::string> words;
        for (auto row = list_->database().prepare("SELECT Russian FROM Master ORDER BY Word_ID");
             row.step();) {
            words.push_back(row.text(0));
        }
        return words;
    }

    // A word with no forms and the given source line, which a refusal reports.
    static SourceWord word(int line, const std::string& russian) {
        return {line, {0, russian, "meaning", "Other", {}}};
    }

    TempDir dir_;
    std::optional<store::OpenList> list_;
};

// The progress moves every 64 words and reaches its end once the last word is in.
TEST_F(WordImport, AddsEveryWordAndReportsItsProgress) {
    std::vector<std::pair<int, int>> steps;
    // The cancel check is left empty; this import runs to its end.
    const ImportControl control{[&](int value, int maximum) { steps.emplace_back(value, maximum); },
                                {}};
    EXPECT_EQ(addWords(list_->database(), {word(2, "один"), word(3, "два")}, control), 2u);
    EXPECT_THAT(steps, ElementsAre(std::pair(2, 2)));
    EXPECT_THAT(russianWords(), ElementsAre("несохранённое", "один", "два"));

    steps.clear();
    std::vector<SourceWord> many;
    for (int line = 1; line <= 130; ++line) {
        many.push_back(word(line, "слово" + std::to_string(line)));
    }
    EXPECT_EQ(addWords(list_->database(), many, control), 130u);
    // 130 words report at 64 and 128, then at 130 for the end; two words give only the final step.
    EXPECT_THAT(steps, ElementsAre(std::pair(64, 130), std::pair(128, 130), std::pair(130, 130)));
}

// Cancelling, or a word the list refuses, takes back every word added so far and nothing that
// was pending before the import.
TEST_F(WordImport, ACancelOrARefusedWordLeavesTheListAsItWas) {
    int asked = 0;
    // Returns true on its third call, so the import stops part-way and throws ImportCancelled.
    const ImportControl cancelAtThird{{}, [&] { return ++asked == 3; }};
    EXPECT_THROW(addWords(list_->database(), {word(2, "один"), word(3, "два"), word(4, "три")},
                          cancelAtThird),
                 ImportCancelled);
    EXPECT_THAT(russianWords(), ElementsAre("несохранённое"));

    SourceWord refused = word(7, "плохо");
    refused.word.wordType = "Adverb"; // a class without forms, given a noun's form
    refused.word.details.push_back(
        {store::findColumn(*store::detailTableFor("Noun"), "GenSing"), std::string("плоха")});
    try {
        addWords(list_->database(), {word(5, "один"), refused});
        FAIL() << "a word of the wrong columns was added";
    } catch (const SourceError& error) {
        EXPECT_EQ(error.line(), 7);
    }
    EXPECT_THAT(russianWords(), ElementsAre("несохранённое"));
    // The rollback undoes only the import's rows; the transaction holding the unsaved word stays
    // open.
    EXPECT_TRUE(list_->database().inTransaction()) << "the list's own changes are still pending";
}

} // namespace
} // namespace lexibor::exchange

/*
 * Tests EditorRows, the editor's snapshot of the Master table in a chosen order, against a freshly
 * built list in a temporary folder. Rows are read by position, edited with setText, appended with
 * add and dropped with remove. Each change reaches Master at once, which stored() reads back by
 * Word_ID. The snapshot's order holds after it is built: edited rows keep their place, added rows
 * go last and removed rows close the gap. Several tests touch positions on both sides of 63 and
 * 64, the edge the tests' own comments mark as the end of the first page.
 */
#include "store/editor_rows.h"
#include "store/list_file.h"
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
using ::testing::Optional;

struct Word {
    const char* russian;
    const char* english;
    const char* wordType;
};

class EditorRowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        buildNewList(dir_ / "list.mdb");
        list_.emplace(dir_ / "list.mdb");
    }

    // Words are added in the listed order, so Word_ID follows that order.
    void add(std::initializer_list<Word> words) {
        for (const Word& word : words) {
            addWord(database(), word.russian, word.english, word.wordType);
        }
    }

    // "Russian/English/WordType" of every row, in the editor's order.
    static std::vector<std::string> shown(EditorRows& rows) {
        std::vector<std::string> texts;
        for (int i = 0; i < rows.size(); ++i) {
            const EditorRow& row = rows.row(i);
            // An empty column leaves two slashes side by side, as in 'г//Noun'.
            texts.push_back(row.russian + "/" + row.english + "/" + row.wordType);
        }
        return texts;
    }

    std::string stored(std::int64_t wordId) {
        Statement query =
            database().prepare("SELECT Russian, English, WordType FROM Master WHERE Word_ID = ?1");
        query.bind(1, wordId);
        // Returns 'gone' when no row has that Word_ID, so a removed word shows up as such.
        return query.step() ? query.text(0) + "/" + query.text(1) + "/" + query.text(2) : "gone";
    }

    Database& database() { return list_->database(); }

    TempDir dir_;
    std::optional<OpenList> list_;
};

TEST_F(EditorRowsTest, OrdersByTheRussianCollationThenEnglishThenClass) {
    // The three стол rows tie on Russian. English puts desk before table, and the two desk rows
    // are then ordered by class, Adjective before Noun.
    add({{"стол", "table", "Noun"},
         {"Яблоко", "apple", "Noun"},
         {"ёж", "hedgehog", "Noun"},
         {"стол", "desk", "Noun"},
         {"Ель", "fir", "Noun"},
         {"еда", "food", "Noun"},
         {"стол", "desk", "Adjective"},
         {"абрикос", "apricot", "Noun"}});
    EditorRows rows(database(), EditorOrder::Russian);
    // ё sorts with е, and letter case is ignored.
    EXPECT_THAT(shown(rows), ElementsAre("абрикос/apricot/Noun", "еда/food/Noun",
                                         "ёж/hedgehog/Noun", "Ель/fir/Noun", "стол/desk/Adjective",
                                         "стол/desk/Noun", "стол/table/Noun", "Яблоко/apple/Noun"));
}

TEST_F(EditorRowsTest, OrdersByOneColumnKeepingEntryOrderAmongEqualValues) {
    // English sorts without regard to case and puts the empty English first. 'Two' and 'two' tie
    // and keep their entry order, б before в.
    add({{"б", "Two", "Verb"}, {"а", "one", "Noun"}, {"в", "two", "Adverb"}, {"г", "", "Noun"}});
    EditorRows byEnglish(database(), EditorOrder::English);
    EXPECT_THAT(shown(byEnglish),
                ElementsAre("г//Noun", "а/one/Noun", "б/Two/Verb", "в/two/Adverb"));
    EditorRows byClass(database(), EditorOrder::WordType);
    // The Noun rows а and г tie on class and keep their entry order.
    EXPECT_THAT(shown(byClass), ElementsAre("в/two/Adverb", "а/one/Noun", "г//Noun", "б/Two/Verb"));
}

// Words numbered so that their Russian order is their number order, across many pages.
TEST_F(EditorRowsTest, ReadsEveryPageOfALongListInOrder) {
    constexpr int count = 1000;
    // Added from the highest number down, so Word_ID order is the reverse of Russian order and a
    // wrong sort would show.
    for (int i = count - 1; i >= 0; --i) {
        const std::string number = std::to_string(10000 + i);
        addWord(database(), number, "w" + number, "Other");
    }
    EditorRows rows(database(), EditorOrder::Russian);
    ASSERT_EQ(rows.size(), count);
    EXPECT_EQ(rows.row(0).russian, "10000");
    // Positions are visited out of order and on both sides of 63 and 64, so later rows are asked
    // for before earlier ones.
    for (const int position : {999, 500, 63, 64, 0, 700, 130}) {
        EXPECT_EQ(rows.row(position).russian, std::to_string(10000 + position));
        EXPECT_EQ(rows.row(position).english, "w" + std::to_string(10000 + position));
    }
    EXPECT_THAT(rows.positionOf(rows.row(321).wordId), Optional(321));
    // An id that is not in the snapshot gives nullopt.
    EXPECT_EQ(rows.positionOf(999999), std::nullopt);
}

TEST_F(EditorRowsTest, EditedWordsKeepTheirPlaceAddedWordsComeLastDeletedWordsLeave) {
    add({{"арбуз", "watermelon", "Noun"}, {"банан", "banana", "Noun"}, {"вишня", "cherry", ""}});
    EditorRows rows(database(), EditorOrder::Russian);
    // The Word_ID is kept so the word can be found after its text and position change.
    const std::int64_t banana = rows.row(1).wordId;

    // Renamed to яблоко, the word would sort last, but its row stays at position 1.
    rows.setText(1, EditorColumn::Russian, "яблоко");
    rows.setText(1, EditorColumn::English, "it's an apple");
    EXPECT_EQ(stored(banana), "яблоко/it's an apple/Noun");
    // add returns the new row's position, one past the last (3 here), whatever its Russian would
    // sort as.
    const int added = rows.add(EditorColumn::Russian, "абрикос");
    EXPECT_EQ(added, 3);
    rows.setText(added, EditorColumn::WordType, "Noun");
    EXPECT_THAT(shown(rows), ElementsAre("арбуз/watermelon/Noun", "яблоко/it's an apple/Noun",
                                         "вишня/cherry/", "абрикос//Noun"));
    // The new word gets a Word_ID above every earlier one.
    EXPECT_GT(rows.row(added).wordId, rows.row(2).wordId);
    EXPECT_EQ(stored(rows.row(added).wordId), "абрикос//Noun");

    // Removing row 0 deletes арбуз from Master and moves the rest up one, so банан's id now maps
    // to 0.
    rows.remove(0);
    EXPECT_THAT(shown(rows),
                ElementsAre("яблоко/it's an apple/Noun", "вишня/cherry/", "абрикос//Noun"));
    EXPECT_THAT(rows.positionOf(banana), Optional(0));
    // Three rows remain: two of the first three plus the added one.
    EXPECT_EQ(database().queryInteger("SELECT count(*) FROM Master"), 3);
}

// Edits and deletions on the first page, made before the order of the rest is read, keep
// the snapshot's order once it is read: the edited words stay, the words after them move up.
TEST_F(EditorRowsTest, FirstPageEditsBeforeTheOrderIsReadKeepTheSnapshotsOrder) {
    // 150 rows span the first page (0 to 63) and two more.
    constexpr int count = 150;
    for (int i = count - 1; i >= 0; --i) {
        addWord(database(), std::to_string(1000 + i), "w", "Other");
    }
    EditorRows rows(database(), EditorOrder::Russian);
    rows.setText(0, EditorColumn::Russian, "9999"); // now last in the list's own order
    rows.setText(5, EditorColumn::English, "edited");
    // Removing row 3 moves the first page's later rows up, so the word that was at 63 is now at
    // 62.
    rows.remove(3);
    rows.remove(62);                                 // the word that was at 63, the page's last
    rows.setText(62, EditorColumn::Russian, "0000"); // the word that moved up from page two
    // The two removals leave 148 rows.
    ASSERT_EQ(rows.size(), count - 2);

    // The expected list is 1000 to 1149 without 1003 and 1063, with the two renamed words kept in
    // place. expected[62] starts as 1064, the word that moved up from page two.
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) {
        if (i != 3 && i != 63) {
            expected.push_back(std::to_string(1000 + i));
        }
    }
    expected[0] = "9999";
    expected[62] = "0000";
    std::vector<std::string> seen;
    for (int i = 0; i < rows.size(); ++i) {
        seen.push_back(rows.row(i).russian);
    }
    EXPECT_EQ(seen, expected);
    // The word edited at 5 is at 4 after row 3 was removed.
    EXPECT_EQ(rows.row(4).english, "edited");
    // Positions on later pages still map back to their ids after the shift.
    EXPECT_THAT(rows.positionOf(rows.row(120).wordId), Optional(120));
    // Both removals reached the table: 150 − 2.
    EXPECT_EQ(database().queryInteger("SELECT count(*) FROM Master"), count - 2);
}

TEST_F(EditorRowsTest, RefusedWritesLeaveTheSnapshotAsItWas) {
    add({{"арбуз", "watermelon", "Noun"}});
    EditorRows rows(database(), EditorOrder::Russian);
    const std::string tooLong(maxLength(EditorColumn::Russian) + 1, 'x');
    EXPECT_THROW(rows.setText(0, EditorColumn::Russian, tooLong), StoreError);
    // 21 characters is one over the WordType limit of 20, so add is refused and no row is
    // appended.
    EXPECT_THROW(rows.add(EditorColumn::WordType, std::string(21, 'x')), StoreError);
    EXPECT_THAT(shown(rows), ElementsAre("арбуз/watermelon/Noun"));
    EXPECT_EQ(maxLength(EditorColumn::English), 50);
    EXPECT_EQ(maxLength(EditorColumn::WordType), 20);
}

struct FindCase {
    const char* pattern;
    // Chooses findRussian when true and findEnglish when false. found is the expected position, or
    // nullopt for no match.
    bool russian;
    int from;
    std::optional<int> found;
};

// Rows in the editor's order: 0 (no Russian), 1 стена, 2 стол, 3 столы, 4 стул, 5 чай.
TEST_F(EditorRowsTest, FindsTheFirstMatchAtOrAfterAPosition) {
    add({{"стул", "chair", "Noun"},
         {"стол", "table", "Noun"},
         {"стена", "wall", "Noun"},
         {"столы", "to read", "Verb"},
         {"чай", "tea's colour", "Other"}});
    // A row with no Russian sorts first, at position 0.
    database().execute("INSERT INTO Master (English, WordType) VALUES ('reading', 'Adverb')");
    EditorRows rows(database(), EditorOrder::Russian);
    ASSERT_EQ(rows.row(1).russian, "стена");
    // A pattern must match a whole value, so 'ол' and a lone apostrophe find nothing. '*' finds 1,
    // not 0, so the row with no Russian is passed over. findEnglish also matches the class column:
    // 'noun' from 2 finds стол through its Noun class, and 'Verb' finds столы. '*read*' from 0
    // finds row 0 through 'reading'.
    const FindCase cases[] = {
        {"ст*", true, 0, 1},
        {"ст*", true, 2, 2},
        {"ст*", true, 5, std::nullopt},
        {"СТОЛ", true, 0, 2},
        {"стол?", true, 0, 3},
        {"ол", true, 0, std::nullopt},
        {"*", true, 0, 1},
        {"ст[!е]л", true, 0, 2},
        {"to read", false, 0, 3},
        {"*read*", false, 0, 0},
        {"*read*", false, 1, 3},
        {"TO READ", false, 4, std::nullopt},
        {"noun", false, 2, 2},
        {"Verb", false, 0, 3},
        {"tea's*", false, 0, 5},
        {"'", false, 0, std::nullopt},
    };
    for (const FindCase& c : cases) {
        const auto found =
            c.russian ? rows.findRussian(c.from, c.pattern) : rows.findEnglish(c.from, c.pattern);
        EXPECT_EQ(found, c.found) << (c.russian ? "Russian " : "English ") << c.pattern << " from "
                                  << c.from;
    }
}

} // namespace
} // namespace lexibor::store

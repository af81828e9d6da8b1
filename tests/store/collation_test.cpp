/*
 * Checks the Russian collation and LIKE matching that a list's database applies to its Russian
 * column, both through real queries and through direct calls to matchesWildcard. Before each test
 * the fixture builds a new list file in a temporary folder and opens it. The helper russian()
 * prepares a query, binds an optional first parameter and collects the first column of every row.
 * The tests add words with addWord and compare the order or matches SQLite returns. One test swaps
 * in a byte-order collation and lowers user_version to show that reopening rebuilds the index.
 */
#include "store/connection_setup.h"
#include "store/list_file.h"
#include "store/wildcard.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

namespace lexibor::store {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::TempDir;
using ::testing::ElementsAre;

class RussianText : public ::testing::Test {
  protected:
    void SetUp() override {
        buildNewList(dir_ / "list.mdb");
        list_.emplace(dir_ / "list.mdb");
    }

    // Binds ?1 only when a parameter is given, so an empty string can never be searched for.
    // Column 0 of each stepped row is read as text.
    std::vector<std::string> russian(std::string_view sql, std::string_view parameter = {}) {
        Statement statement = list_->database().prepare(sql);
        if (!parameter.empty()) {
            statement.bind(1, parameter);
        }
        std::vector<std::string> words;
        while (statement.step()) {
            words.push_back(statement.text(0));
        }
        return words;
    }

    TempDir dir_;
    // Held in an optional so SetUp can open it once the file exists, and so a test can close it
    // with reset and reopen it with emplace.
    std::optional<OpenList> list_;
};

TEST_F(RussianText, OrdersLikeARussianDictionary) {
    for (const char* word : {"ель", "Ёж", "еж", "ёлка", "Дом", "дом", "apple", "2 кота", "яма"}) {
        addWord(list_->database(), word, "", "Noun");
    }
    // Word_ID breaks ties the collation leaves, so 'Дом', added first, comes before 'дом'. Digits
    // sort before Cyrillic and Latin after it. е and ё compare as one letter at first, which puts
    // ёлка before ель. Yet еж still precedes Ёж although it was added later, so the two are not
    // fully equal.
    EXPECT_THAT(russian("SELECT Russian FROM Master ORDER BY Russian, Word_ID"),
                ElementsAre("2 кота", "Дом", "дом", "еж", "Ёж", "ёлка", "ель", "яма", "apple"));
}

TEST_F(RussianText, EqualsAndDistinctIgnoreLetterCase) {
    for (const char* word : {"Книга", "КНИГА", "Book", "book", "ёж"}) {
        addWord(list_->database(), word, "", "Noun");
    }
    EXPECT_THAT(russian("SELECT Russian FROM Master WHERE Russian = ?1 ORDER BY Word_ID", "книга"),
                ElementsAre("Книга", "КНИГА"));
    EXPECT_THAT(russian("SELECT Russian FROM Master WHERE Russian = ?1 ORDER BY Word_ID", "BOOK"),
                ElementsAre("Book", "book"));
    // Although ё sorts with е, equality keeps them apart: 'еж' finds no 'ёж'.
    EXPECT_THAT(russian("SELECT Russian FROM Master WHERE Russian = ?1", "еж"), ElementsAre());
    // Книга/КНИГА and Book/book each count once, and ёж adds one more, giving 3.
    EXPECT_EQ(list_->database().queryInteger("SELECT COUNT(DISTINCT Russian) FROM Master"), 3);
}

TEST_F(RussianText, LikeUsesTheWildcardMatcherWithApostrophesAsData) {
    for (const char* word : {"nobody's", "nobodys", "кот", "КОТЁНОК", "кит", "к1т"}) {
        addWord(list_->database(), word, "", "Other");
    }
    // The apostrophe is bound as a parameter, so it is matched as a plain character. 'nobodys'
    // does not match, and letter case is ignored.
    EXPECT_THAT(russian("SELECT Russian FROM Master WHERE Russian LIKE ?1", "NOBODY'S"),
                ElementsAre("nobody's"));
    // '*' is the wildcard here rather than SQL's '%'. It spans digits and mixed-case letters
    // alike.
    EXPECT_THAT(russian("SELECT Russian FROM Master WHERE Russian LIKE ?1 ORDER BY Word_ID", "к*"),
                ElementsAre("кот", "КОТЁНОК", "кит", "к1т"));
}

TEST_F(RussianText, StressMarksAreIgnoredWhenComparingSortingAndSearching) {
    for (const char* word : {"книга", "кни́га", "кинг", "книжка", "кнѝга", "стол"}) {
        addWord(list_->database(), word, "", "Noun");
    }
    EXPECT_THAT(russian("SELECT Russian FROM Master WHERE Russian = ?1 ORDER BY Word_ID", "книга"),
                ElementsAre("книга", "кни́га", "кнѝга"));
    EXPECT_THAT(russian("SELECT Russian FROM Master WHERE Russian = ?1 ORDER BY Word_ID", "кни́га"),
                ElementsAre("книга", "кни́га", "кнѝга"));
    // The stress-marked forms sort equal to книга and fall back to Word_ID, so they sit between
    // кинг and книжка.
    EXPECT_THAT(russian("SELECT Russian FROM Master ORDER BY Russian, Word_ID"),
                ElementsAre("кинг", "книга", "кни́га", "кнѝга", "книжка", "стол"));
    EXPECT_THAT(
        russian("SELECT Russian FROM Master WHERE Russian LIKE ?1 ORDER BY Word_ID", "книга"),
        ElementsAre("книга", "кни́га", "кнѝга"));
    // The query orders by Word_ID, not by text, so книжка (added fourth) comes before кнѝга (added
    // fifth).
    EXPECT_THAT(
        russian("SELECT Russian FROM Master WHERE Russian LIKE ?1 ORDER BY Word_ID", "кни*"),
        ElementsAre("книга", "кни́га", "книжка", "кнѝга"));
}

// Orders text by its bytes, standing in for the comparison an older build indexed with.
int compareBytes(void*, int leftLength, const void* left, int rightLength, const void* right) {
    const std::string_view leftText(static_cast<const char*>(left),
                                    static_cast<std::size_t>(leftLength));
    const std::string_view rightText(static_cast<const char*>(right),
                                     static_cast<std::size_t>(rightLength));
    // Returns negative, zero or positive as std::string_view::compare does, which is the contract
    // SQLite expects from a collation callback. By raw UTF-8 bytes, 'apple' sorts before any
    // Cyrillic word.
    return leftText.compare(rightText);
}

TEST_F(RussianText, AListIndexedByAnOlderCollatorIsReindexedWhenOpened) {
    // Replaces RUSSIAN on this connection only, so the words added next enter the index in byte
    // order.
    sqlite3_create_collation_v2(list_->database().handle(), "RUSSIAN", SQLITE_UTF8, nullptr,
                                compareBytes, nullptr);
    for (const char* word : {"яма", "apple", "ёж", "дом"}) {
        addWord(list_->database(), word, "", "Noun");
    }
    list_->database().execute("PRAGMA user_version = " + std::to_string(collatorVersion() - 1));
    list_->save();
    list_.reset();

    // The new connection has the real collation again. The open must raise user_version and
    // rebuild MasterByRussian.
    list_.emplace(dir_ / "list.mdb");
    EXPECT_EQ(list_->database().queryInteger("PRAGMA user_version"), collatorVersion());
    // Walking the index gives its stored order, which is only right once it has been rebuilt.
    EXPECT_THAT(russian("SELECT Russian FROM Master INDEXED BY MasterByRussian ORDER BY Russian"),
                ElementsAre("дом", "ёж", "яма", "apple"));
    // integrity_check also compares the index with the collation now in use, so byte-ordered
    // entries would not pass.
    EXPECT_THAT(russian("PRAGMA integrity_check"), ElementsAre("ok"));
}

struct WildcardCase {
    const char* text;
    const char* pattern;
    bool matches;
};

TEST(Wildcard, MatchesWholeTextIgnoringCase) {
    // Each row gives text, pattern and whether the whole text must match. '*' is any run, '?' is
    // one character, '#' is one digit, '[..]' is a set or range and '[!..]' is its complement. A
    // ']' right after '[' is a member, and a '[' with no closing ']' is literal. Stress marks are
    // skipped on both sides and never count as a character. ё stays apart from е.
    const WildcardCase cases[] = {
        {"книга", "книга", true},
        {"КНИГА", "книга", true},
        {"книга", "книг", false},
        {"книга", "*га", true},
        {"книга", "к*", true},
        {"книга", "*", true},
        {"", "*", true},
        {"", "", true},
        {"книга", "", false},
        {"книга", "кн?га", true},
        {"книга", "кн??га", false},
        {"a1b", "a#b", true},
        {"aXb", "a#b", false},
        {"кот", "к[оиа]т", true},
        {"кут", "к[оиа]т", false},
        {"кут", "к[!оиа]т", true},
        {"кот", "к[!оиа]т", false},
        {"кот", "[а-л]от", true},
        {"мот", "[а-л]от", false},
        {"КОТ", "[к]от", true},
        {"a[b", "a[b", true},
        {"it's", "it's", true},
        {"its", "it's", false},
        {"abcbc", "*bc", true},
        {"mississippi", "m*iss*p*", true},
        {"книга", "*и*и*", false},
        {"a]", "[]]", false},
        {"]", "[]]", true},
        {"ё", "[ё]", true},
        {"е", "[ё]", false},
        {"кни́га", "книга", true},
        {"книга", "кни́га", true},
        {"кнѝга", "кни*", true},
        {"кни́га", "кн?га", true},
        {"кни́га", "кн??га", false},
    };
    for (const WildcardCase& c : cases) {
        // Streams text and pattern on failure, because the array index alone would not say which
        // case failed.
        EXPECT_EQ(matchesWildcard(c.text, c.pattern), c.matches)
            << "'" << c.text << "' against '" << c.pattern << "'";
    }
}

} // namespace
} // namespace lexibor::store

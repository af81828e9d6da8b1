/*
 * Tests the pronoun rows given to quizzes and the SQL that stores them. pronounRows returns rows
 * of Russian pronoun, English meaning, quizzed form and case label in fixed blocks, chosen by quiz
 * kind, question language and the Pro* options. pronounTableStatements writes the same rows into a
 * Pronoun table, replacing what an earlier run left. The tests check the counts per label, the
 * block order by position, and each stored form against a table of paradigms.
 */
#include "quiz/pronoun_table.h"
#include "quiz/quiz_sql.h"
#include "quiz_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace lexibor::quiz {
namespace {

using lexibor::testing::QuizList;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Counts how many rows carry each label.
std::map<std::string, int> labelCounts(const std::vector<PronounRow>& rows) {
    std::map<std::string, int> counts;
    for (const PronounRow& row : rows) {
        ++counts[std::string(row.label)];
    }
    return counts;
}

TEST(PronounRows, PronounQuizInEnglishWritesEveryBlock) {
    const auto rows = pronounRows(QuizKind::Pronoun, Language::English, QuizOptions{});
    // 96 = 17 masculine nominative rows + 1 masculine accusative row + six blocks of 13.
    EXPECT_EQ(rows.size(), 96u);
    EXPECT_EQ(labelCounts(rows), (std::map<std::string, int>{{"Masculine Nominative", 17},
                                                             {"Masculine Accusative", 1},
                                                             {"Accusative", 13},
                                                             {"Genitive", 13},
                                                             {"Dative", 13},
                                                             {"Instrumental", 13},
                                                             {"Prepositional", 13},
                                                             {"Nominative", 13}}));
}

TEST(PronounRows, PronounQuizInRussianAsksNoNominative) {
    const auto rows = pronounRows(QuizKind::Pronoun, Language::Russian, QuizOptions{});
    // 83 = 96 - 13: asking in Russian drops the whole nominative block.
    EXPECT_EQ(rows.size(), 83u);
    EXPECT_EQ(labelCounts(rows).count("Nominative"), 0u);
}

TEST(PronounRows, GeneralQuizTakesDictionaryFormsWhateverTheCaseOptions) {
    QuizOptions options;
    options.set("ProAcc", "0");
    const auto rows = pronounRows(QuizKind::General, Language::Russian, options);
    // The general quiz takes only the 17 + 13 = 30 dictionary forms, and setting ProAcc to "0"
    // changes nothing.
    EXPECT_EQ(rows.size(), 30u);
    EXPECT_EQ(labelCounts(rows),
              (std::map<std::string, int>{{"Masculine Nominative", 17}, {"Nominative", 13}}));
}

TEST(PronounRows, AnOptionOtherThanOneLeavesItsBlockOut) {
    // Only "1" switches a block on. "0", "2" and "on" all leave out the dative while the genitive
    // keeps its 13 rows.
    for (const char* value : {"0", "2", "on"}) {
        QuizOptions options;
        options.set("ProDat", value);
        const auto counts = labelCounts(pronounRows(QuizKind::Pronoun, Language::Russian, options));
        EXPECT_EQ(counts.count("Dative"), 0u) << value;
        EXPECT_EQ(counts.at("Genitive"), 13) << value;
    }
}

TEST(PronounRows, BlocksKeepTheirOrderAndForms) {
    const auto rows = pronounRows(QuizKind::Pronoun, Language::English, QuizOptions{});
    // Row 27: мой follows они in the accusative block, after себя.
    EXPECT_EQ(rows[24], (PronounRow{"себя", "itself", "себя", "Accusative"}));
    EXPECT_EQ(rows[25], (PronounRow{"они", "they", "их", "Accusative"}));
    EXPECT_EQ(rows[26], (PronounRow{"мой", "my", "мой", "Masculine Accusative"}));
    // In the genitive block она comes before он.
    EXPECT_EQ(rows[33], (PronounRow{"она", "she", "её", "Genitive"}));
    EXPECT_EQ(rows[34], (PronounRow{"он", "he", "его", "Genitive"}));
    // The table starts with ничей in the masculine nominative block and ends with ничто in the
    // nominative block.
    EXPECT_EQ(rows[0], (PronounRow{"ничей", "nobody's", "ничей", "Masculine Nominative"}));
    EXPECT_EQ(rows.back(), (PronounRow{"ничто", "nothing", "ничто", "Nominative"}));
}

// Every stored form, as a grammar gives it. The prepositional is said only after a preposition;
// никто and ничто take it between ни and the pronoun.
TEST(PronounRows, FormsAreCorrectRussian) {
    const auto rows = pronounRows(QuizKind::Pronoun, Language::English, QuizOptions{});
    std::map<std::string, std::string> forms; // "pronoun label" → form
    for (const PronounRow& row : rows) {
        // Keys look like "он Genitive". A repeated key keeps the form of the last row with it.
        forms[std::string(row.russian) + " " + std::string(row.label)] = row.form;
    }
    struct Paradigm {
        std::string pronoun;
        std::array<std::string, 6> forms; // in the blocks' order
    };
    const std::array<std::string, 6> blocks{"Accusative",   "Genitive",      "Dative",
                                            "Instrumental", "Prepositional", "Nominative"};
    const Paradigm paradigms[] = {
        {"я", {"меня", "меня", "мне", "мной", "мне", "я"}},
        {"ты", {"тебя", "тебя", "тебе", "тобой", "тебе", "ты"}},
        {"он", {"его", "его", "ему", "им", "нём", "он"}},
        {"она", {"её", "её", "ей", "ей", "ней", "она"}},
        {"оно", {"его", "его", "ему", "им", "нём", "оно"}},
        {"мы", {"нас", "нас", "нам", "нами", "нас", "мы"}},
        {"вы", {"вас", "вас", "вам", "вами", "вас", "вы"}},
        {"они", {"их", "их", "им", "ими", "них", "они"}},
        {"себя", {"себя", "себя", "себе", "собой", "себе", ""}}, // no nominative
        {"кто", {"кого", "кого", "кому", "кем", "ком", "кто"}},
        {"что", {"что", "чего", "чему", "чем", "чём", "что"}},
        {"никто", {"никого", "никого", "никому", "никем", "ни о ком", "никто"}},
        {"ничто", {"ничто", "ничего", "ничему", "ничем", "ни о чём", "ничто"}},
    };
    // forms[key] inserts an empty string for a key no row has, so себя's empty nominative passes
    // only when no nonempty "себя Nominative" form exists.
    for (const Paradigm& paradigm : paradigms) {
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            const std::string key = paradigm.pronoun + " " + blocks[block];
            EXPECT_EQ(forms[key], paradigm.forms[block]) << key;
        }
    }
}

TEST(PronounTableStatements, WritesTheRowsWithEveryTextAsData) {
    QuizList list;
    // The statements run against a fresh list database.
    runStatements(list.db(),
                  pronounTableStatements(QuizKind::Pronoun, Language::English, QuizOptions{}));
    const auto rows =
        list.rows("SELECT Russian, English, D_Russ, Decl FROM Pronoun ORDER BY rowid");
    ASSERT_EQ(rows.size(), 96u);
    // Columns are joined with "|", and the apostrophe in "nobody's" comes back intact.
    EXPECT_EQ(rows[0], "ничей|nobody's|ничей|Masculine Nominative");
    EXPECT_THAT(rows, Contains("кто|who|кому|Dative"));
}

TEST(PronounTableStatements, BuildingAgainLeavesOneCopyForTheNewOptions) {
    QuizList list;
    runStatements(list.db(),
                  pronounTableStatements(QuizKind::Pronoun, Language::English, QuizOptions{}));
    runStatements(list.db(),
                  pronounTableStatements(QuizKind::General, Language::Russian, QuizOptions{}));
    // The second run leaves 30 rows rather than 96 + 30, so the table is replaced, not added to.
    EXPECT_EQ(list.rows("SELECT Decl FROM Pronoun").size(), 30u);
    EXPECT_THAT(list.rows("SELECT DISTINCT Decl FROM Pronoun ORDER BY Decl"),
                ElementsAre("Masculine Nominative", "Nominative"));
}

} // namespace
} // namespace lexibor::quiz

#include "quiz/pronoun_table.h"
#include "quiz_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace lexibor::quiz {
namespace {

using lexibor::testing::QuizList;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

std::map<std::string, int> labelCounts(const std::vector<PronounRow>& rows) {
    std::map<std::string, int> counts;
    for (const PronounRow& row : rows) {
        ++counts[std::string(row.label)];
    }
    return counts;
}

TEST(PronounRows, PronounQuizInEnglishWritesEveryBlock) {
    const auto rows = pronounRows(QuizKind::Pronoun, Language::English, QuizOptions{});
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
    EXPECT_EQ(rows.size(), 83u);
    EXPECT_EQ(labelCounts(rows).count("Nominative"), 0u);
}

TEST(PronounRows, GeneralQuizTakesDictionaryFormsWhateverTheCaseOptions) {
    QuizOptions options;
    options.set("ProAcc", "0");
    const auto rows = pronounRows(QuizKind::General, Language::Russian, options);
    EXPECT_EQ(rows.size(), 30u);
    EXPECT_EQ(labelCounts(rows),
              (std::map<std::string, int>{{"Masculine Nominative", 17}, {"Nominative", 13}}));
}

TEST(PronounRows, AnOptionOtherThanOneLeavesItsBlockOut) {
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
    EXPECT_EQ(rows[0], (PronounRow{"ничей", "nobody's", "ничей", "Masculine Nominative"}));
    EXPECT_EQ(rows.back(), (PronounRow{"ничто", "nothing", "ничто", "Nominative"}));
}

TEST(PronounRows, FormsAreCorrectRussian) {
    const auto rows = pronounRows(QuizKind::Pronoun, Language::English, QuizOptions{});
    std::map<std::string, std::string> forms; // "pronoun label" → form
    for (const PronounRow& row : rows) {
        forms[std::string(row.russian) + " " + std::string(row.label)] = row.form;
    }
    EXPECT_EQ(forms["кто Dative"], "кому");
    EXPECT_EQ(forms["она Prepositional"], "ней");
    EXPECT_EQ(forms["ничто Accusative"], "ничто");
    EXPECT_EQ(forms["ничто Genitive"], "ничего");
    EXPECT_EQ(forms["ничто Dative"], "ничему");
    EXPECT_EQ(forms["ничто Instrumental"], "ничем");
    EXPECT_EQ(forms["ничто Prepositional"], "ничём");
    EXPECT_EQ(forms["себя Nominative"], ""); // the reflexive pronoun has no nominative
}

TEST(BuildPronounTable, WritesTheRowsWithEveryTextAsData) {
    QuizList list;
    buildPronounTable(list.db(), QuizKind::Pronoun, Language::English, QuizOptions{});
    const auto rows =
        list.rows("SELECT Russian, English, D_Russ, Decl FROM Pronoun ORDER BY rowid");
    ASSERT_EQ(rows.size(), 96u);
    EXPECT_EQ(rows[0], "ничей|nobody's|ничей|Masculine Nominative");
    EXPECT_THAT(rows, Contains("кто|who|кому|Dative"));
}

TEST(BuildPronounTable, BuildingAgainLeavesOneCopyForTheNewOptions) {
    QuizList list;
    buildPronounTable(list.db(), QuizKind::Pronoun, Language::English, QuizOptions{});
    buildPronounTable(list.db(), QuizKind::General, Language::Russian, QuizOptions{});
    EXPECT_EQ(list.rows("SELECT Decl FROM Pronoun").size(), 30u);
    EXPECT_THAT(list.rows("SELECT DISTINCT Decl FROM Pronoun ORDER BY Decl"),
                ElementsAre("Masculine Nominative", "Nominative"));
}

} // namespace
} // namespace lexibor::quiz

/*
 * Exercises buildQuestionSet against a vocabulary list held by the QuizList helper, with one group
 * of tests per quiz kind. Each test fills the list through word(), builds the set with chosen
 * options, then reads the result back. The result comes back either as pipe-joined rows of
 * question, answer and label, with a fourth field for prepositions, or as the labels in order.
 * Options are given as string pairs, and keys left unset keep whatever an empty QuizOptions holds.
 * The last tests check that the builder's SQL holds no quoted text and that dropQuizTables removes
 * every scratch table.
 */
#include "quiz/question_set.h"
#include "quiz_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lexibor::quiz {
namespace {

using lexibor::testing::QuizList;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

// Sets each pair in turn, so a test names only the options that differ from an empty QuizOptions.
QuizOptions optionsWith(std::initializer_list<std::pair<const char*, const char*>> values) {
    QuizOptions options;
    for (const auto& [key, value] : values) {
        options.set(key, value);
    }
    return options;
}

// The questions whose label is `label`.
std::vector<std::string> labelled(const std::vector<std::string>& questions,
                                  const std::string& label) {
    std::vector<std::string> found;
    // Matches the whole last field only: "|Pronoun" matches "я|I|Pronoun" but not a row labelled
    // "Possessive Pronoun".
    std::ranges::copy_if(questions, std::back_inserter(found),
                         [&](const std::string& row) { return row.ends_with("|" + label); });
    return found;
}

class GeneralQuiz : public ::testing::Test {
  protected:
    void SetUp() override {
        list_.word("книга", "book", "Noun");
        list_.word("быстро", "quickly", "Adverb");
        list_.word("час", "o'clock", "Noun");
        // A word with empty Russian, which the expected set leaves out.
        list_.word("", "nothing in Russian", "Other");
        // The Perfect detail picks the verb label, as the expected rows show: 0 Perfective, 1
        // Imperfective, 2 Multidirectional, 3 Unidirectional.
        list_.word("читать", "to read", "Verb", {{"Perfect", "1"}});
        list_.word("прочитать", "to read through", "Verb", {{"Perfect", "0"}});
        list_.word("ходить", "to walk about", "Verb", {{"Perfect", "2"}});
        list_.word("идти", "to go", "Verb", {{"Perfect", "3"}});
    }

    QuizList list_;
};

TEST_F(GeneralQuiz, AsksEveryWordWithVerbsLabelledByAspect) {
    buildQuestionSet(list_.db(), QuizKind::General, optionsWith({{"MasIncPro", "0"}}));
    // MasIncPro off keeps the built-in pronouns out, so only seven of the eight words appear; the
    // one with empty Russian is dropped.
    EXPECT_THAT(list_.questions(),
                UnorderedElementsAre("книга|book|Noun", "быстро|quickly|Adverb", "час|o'clock|Noun",
                                     "читать|to read|Imperfective Verb",
                                     "прочитать|to read through|Perfective Verb",
                                     "ходить|to walk about|Multidirectional Verb",
                                     "идти|to go|Unidirectional Verb"));
    // The verb labels are expected in the order of their Perfect value, 0 to 3, not in the order
    // the words were added; the first two labels are left unchecked.
    EXPECT_THAT(list_.labelsInOrder(),
                ElementsAre(::testing::_, ::testing::_, "Perfective Verb", "Imperfective Verb",
                            "Multidirectional Verb", "Unidirectional Verb"));
}

TEST_F(GeneralQuiz, EnglishToRussianSwapsQuestionAndAnswer) {
    buildQuestionSet(list_.db(), QuizKind::General,
                     optionsWith({{"MasLang", "1"}, {"MasIncPro", "0"}}));
    // MasLang 1 puts the English first and keeps the label as it was.
    EXPECT_THAT(list_.questions(), Contains("book|книга|Noun"));
    EXPECT_THAT(list_.questions(), Contains("to go|идти|Unidirectional Verb"));
}

TEST_F(GeneralQuiz, IncludesThirtyPronounsAskedInTheQuestionLanguage) {
    buildQuestionSet(list_.db(), QuizKind::General, QuizOptions{});
    // With default options the pronouns join the set, each with Pronoun as its last field.
    const auto pronouns = labelled(list_.questions(), "Pronoun");
    EXPECT_EQ(pronouns.size(), 30u);
    EXPECT_THAT(pronouns, Contains("ничей|nobody's|Pronoun"));
    EXPECT_THAT(pronouns, Contains("себя|itself|Pronoun"));
    // The pronoun source table is not left behind once the build is done.
    EXPECT_FALSE(list_.hasTable("Pronoun"));
    EXPECT_FALSE(list_.hasTable("ProGuess")); // only the multiple-choice quiz offers choices

    // Rebuilt with MasLang 1, the pronouns flip as well and put the English first.
    buildQuestionSet(list_.db(), QuizKind::General, optionsWith({{"MasLang", "1"}}));
    EXPECT_THAT(labelled(list_.questions(), "Pronoun"), Contains("nobody's|ничей|Pronoun"));
}

TEST_F(GeneralQuiz, MultipleChoiceOffersThePronounAnswersAsChoices) {
    buildQuestionSet(list_.db(), QuizKind::General, optionsWith({{"MasTest", "1"}}));
    // Each of the thirty pronoun answers, here in English, becomes a choice paired with its word
    // type.
    const auto choices = list_.rows("SELECT Choice, WordType FROM ProGuess");
    EXPECT_EQ(choices.size(), 30u);
    EXPECT_THAT(choices, Contains("nobody's|Pronoun"));
    EXPECT_THAT(choices, Contains("I|Pronoun"));
}

TEST_F(GeneralQuiz, PronounsOffLeavesThemOut) {
    // MasIncPro off wins over MasTest: there are no pronoun questions and no choice table.
    buildQuestionSet(list_.db(), QuizKind::General,
                     optionsWith({{"MasIncPro", "0"}, {"MasTest", "1"}}));
    EXPECT_THAT(labelled(list_.questions(), "Pronoun"), IsEmpty());
    EXPECT_FALSE(list_.hasTable("ProGuess"));
}

class NounQuiz : public ::testing::Test {
  protected:
    void SetUp() override {
        list_.word("стол", "table", "Noun",
                   {{"AccSing", "стол"},
                    {"DatSing", "столу"},
                    {"GenSing", "стола"},
                    {"PreSing", "столе"},
                    {"InsSing", "столом"},
                    {"NomPlur", "столы"},
                    {"AccPlur", "столы"},
                    {"DatPlur", "столам"},
                    {"GenPlur", "столов"},
                    {"PrePlur", "столах"},
                    {"InsPlur", "столами"},
                    {"Usage", ""}});
        // The empty Nominative Plural of ножницы must not become a question.
        list_.word("ножницы", "scissors", "Noun", {{"NomPlur", ""}, {"GenPlur", "ножниц"}});
        // A noun that has since become an adjective keeps a stray Noun row.
        const auto changed = list_.word("главный", "main", "Noun", {{"AccSing", "главного"}});
        // Binding the id that word() returned changes only that word's class and leaves its Noun
        // row in place.
        list_.db()
            .prepare("UPDATE Master SET WordType = 'Adjective' WHERE Word_ID = ?1")
            .bind(1, changed)
            .run();
    }

    QuizList list_;
};

TEST_F(NounQuiz, AsksEveryStoredFormInOrder) {
    buildQuestionSet(list_.db(), QuizKind::Noun, QuizOptions{});
    // Questions run form by form in column order, and within a form in word order. Empty forms
    // such as the NomPlur of ножницы are left out, and so is главный, whose class is no longer
    // Noun.
    EXPECT_THAT(list_.questions(),
                ElementsAreArray<std::string>(
                    {"стол|table|In English", "ножницы|scissors|In English",
                     "стол|стол|Accusative Singular", "стол|столу|Dative Singular",
                     "стол|стола|Genitive Singular", "стол|столе|Prepositional Singular",
                     "стол|столом|Instrumental Singular", "стол|столы|Nominative Plural",
                     "стол|столы|Accusative Plural", "стол|столам|Dative Plural",
                     "стол|столов|Genitive Plural", "ножницы|ножниц|Genitive Plural",
                     "стол|столах|Prepositional Plural", "стол|столами|Instrumental Plural"}));
}

TEST_F(NounQuiz, RemovesDetailRowsOfWordsOfAnotherClass) {
    buildQuestionSet(list_.db(), QuizKind::Noun, QuizOptions{});
    // The build deletes the stray row from the list itself, so only the first two words keep Noun
    // rows.
    EXPECT_THAT(list_.rows("SELECT Word_ID FROM Noun"), ElementsAre("1", "2"));
    EXPECT_THAT(list_.questions(), Each(Not(StartsWith("главный"))));
}

TEST_F(NounQuiz, PluralsNeedTheirCaseOption) {
    buildQuestionSet(list_.db(), QuizKind::Noun,
                     optionsWith({{"NounAcc", "0"},
                                  {"NounNom", "0"},
                                  {"NounDat", "0"},
                                  {"NounGen", "0"},
                                  {"NounPre", "0"}}));
    // With five cases off, NounNom among them, the translation question goes but Nominative Plural
    // stays. The Accusative, Dative, Genitive and Prepositional plurals go with their singulars.
    EXPECT_THAT(list_.labelsInOrder(),
                ElementsAre("Instrumental Singular", "Nominative Plural", "Instrumental Plural"));
}

TEST_F(NounQuiz, AskedInEnglishPromptsWithTheMeaning) {
    buildQuestionSet(list_.db(), QuizKind::Noun,
                     optionsWith({{"NounLang", "1"},
                                  {"NounPlu", "0"},
                                  {"NounDat", "0"},
                                  {"NounGen", "0"},
                                  {"NounPre", "0"},
                                  {"NounIns", "0"}}));
    // Asked in English, every question, the case form included, prompts with the meaning, and the
    // translation label becomes In Russian.
    EXPECT_THAT(list_.questions(),
                ElementsAre("table|стол|In Russian", "scissors|ножницы|In Russian",
                            "table|стол|Accusative Singular"));
}

TEST(EmptyAnswers, AreRemovedWhetherEmptyOrNull) {
    QuizList list;
    list.word("новый", "new", "Adjective", {{"Type", "0"}});
    // A word whose meaning was never typed has no English at all.
    list.db().execute("INSERT INTO Master (Russian, WordType) VALUES ('старый', 'Adjective')");
    // The detail row is added by hand with Word_ID 2, the id the insert above is expected to get.
    list.db().execute("INSERT INTO Adjective (Word_ID, Type) VALUES (2, 0)");
    buildQuestionSet(list.db(), QuizKind::Adjective, QuizOptions{});
    const auto translations = labelled(list.questions(), "In English");
    // Only новый keeps a translation question, because the NULL English of старый is dropped just
    // like an empty one.
    EXPECT_THAT(translations, ElementsAre("новый|new|In English"));
    // countQuestions must agree with the number of rows read back.
    EXPECT_EQ(countQuestions(list.db()), static_cast<std::int64_t>(list.questions().size()));
}

class AdjectiveQuiz : public ::testing::Test {
  protected:
    void SetUp() override {
        list_.word("новый", "new", "Adjective",
                   {{"Type", "0"},
                    {"ShortMas", "нов"},
                    {"ShortFem", "нова"},
                    {"ShortNeu", "ново"},
                    {"ShortPlu", "новы"},
                    {"Comp", "новее"},
                    {"Super", "новейший"},
                    {"Usage", ""}});
        // рад is Type 2, and unlike новый, which is Type 0, it gets no declension questions.
        list_.word("рад", "glad", "Adjective", {{"Type", "2"}, {"ShortMas", "рад"}});
    }

    QuizList list_;
};

TEST_F(AdjectiveQuiz, AsksStoredFormsThenDeclensionsOfFullAdjectives) {
    buildQuestionSet(list_.db(), QuizKind::Adjective, QuizOptions{});
    const auto questions = list_.questions();
    // The nine stored-form questions come first, form by form across both words.
    EXPECT_THAT(std::vector(questions.begin(), questions.begin() + 9),
                ElementsAre("новый|new|In English", "рад|glad|In English",
                            "новый|нов|Masculine Short Form", "рад|рад|Masculine Short Form",
                            "новый|нова|Feminine Short Form", "новый|ново|Neuter Short Form",
                            "новый|новы|Plural Short Form", "новый|новее|Comparative",
                            "новый|новейший|Superlative"));
    const std::vector declined(questions.begin() + 9, questions.end());
    // новый gives 23 declined forms: the feminine, neuter and plural nominative, then masculine,
    // feminine, neuter and plural in each of the five other cases, so 3 + 5 × 4.
    EXPECT_EQ(declined.size(), 23u);
    EXPECT_THAT(declined, Each(StartsWith("новый|новый|")));
    EXPECT_THAT(std::vector(declined.begin(), declined.begin() + 5),
                ElementsAre("новый|новый|Feminine Nominative", "новый|новый|Neuter Nominative",
                            "новый|новый|Plural Nominative", "новый|новый|Masculine Accusative",
                            "новый|новый|Feminine Accusative"));
    EXPECT_EQ(declined.back(), "новый|новый|Plural Instrumental");
}

TEST_F(AdjectiveQuiz, LongFormOffDropsDegreesAndDeclensions) {
    buildQuestionSet(list_.db(), QuizKind::Adjective,
                     optionsWith({{"AdjLong", "0"}, {"AdjNom", "0"}}));
    // AdjNom is also off, so only the four short-form labels remain.
    EXPECT_THAT(list_.labelsInOrder(), ElementsAre("Masculine Short Form", "Feminine Short Form",
                                                   "Neuter Short Form", "Plural Short Form"));
}

TEST_F(AdjectiveQuiz, PluralOffAndCaseOffLeaveTheirLabelsOut) {
    buildQuestionSet(list_.db(), QuizKind::Adjective,
                     optionsWith({{"AdjPlu", "0"},
                                  {"AdjDat", "0"},
                                  {"AdjShort", "0"},
                                  {"AdjCom", "0"},
                                  {"AdjSup", "0"},
                                  {"AdjLang", "1"}}));
    const auto labels = list_.labelsInOrder();
    // That makes 15 labels: the translation, the feminine and neuter nominatives, and masculine,
    // feminine and neuter in each of the four cases left once dative is off.
    EXPECT_EQ(labels.size(), 1u + 2 + 4 * 3);
    EXPECT_THAT(labels, Each(Not(StartsWith("Plural"))));
    EXPECT_THAT(labels, Each(Not(::testing::EndsWith("Dative"))));
    // AdjLang 1 prompts with the English meaning, the declension questions included.
    EXPECT_THAT(list_.questions(), Contains("new|новый|In Russian"));
    EXPECT_THAT(list_.questions(), Contains("new|новый|Masculine Genitive"));
}

class VerbQuiz : public ::testing::Test {
  protected:
    void SetUp() override {
        list_.word("читать", "to read", "Verb",
                   {{"Perfect", "1"},
                    {"Ya", "читаю"},
                    {"Ty", "читаешь"},
                    {"Him", "читает"},
                    {"My", "читаем"},
                    {"Vy", "читаете"},
                    {"Oni", "читают"},
                    {"PastMale", "читал"},
                    {"PastFem", "читала"},
                    {"ActPre", "читающий"},
                    {"Adverb", "читая"},
                    {"Partner", "прочитать"},
                    {"Imper1", "читай"},
                    {"Imper2", "читайте"},
                    {"Usage", "что?"}});
        // The Partner of читать is its perfective, that of ходить its unidirectional form, and
        // that of идти its perfective.
        list_.word("идти", "to go", "Verb", {{"Perfect", "3"}, {"Partner", "пойти"}});
        list_.word("ходить", "to walk about", "Verb", {{"Perfect", "2"}, {"Partner", "идти"}});
    }

    QuizList list_;
};

TEST_F(VerbQuiz, AsksFormsWithPartnersBetweenAdverbAndImperatives) {
    buildQuestionSet(list_.db(), QuizKind::Verb, QuizOptions{});
    // Partner questions sit between the verbal adverb and the imperatives. They run by Perfect
    // value, 1 to 3, not by the order the words were added, and the label names the kind of
    // partner.
    EXPECT_THAT(list_.questions(),
                ElementsAreArray<std::string>(
                    {"читать|читаю|Я", "читать|читаешь|Ты", "читать|читает|Он", "читать|читаем|Мы",
                     "читать|читают|Они", "читать|читал|Masculine Past Tense",
                     "читать|читала|Feminine Past Tense",
                     "читать|читающий|Present Active Participle", "читать|читая|Verbal Adverb",
                     "читать|прочитать|Perfective", "ходить|идти|Unidirectional",
                     "идти|пойти|Perfective", "читать|читай|Imperative (Singular)",
                     "читать|читайте|Imperative (Plural)", "читать|что?|Usage"}));
}

TEST_F(VerbQuiz, AskedInEnglishAddsTheInfinitive) {
    buildQuestionSet(list_.db(), QuizKind::Verb,
                     optionsWith({{"VerbLang", "1"},
                                  {"VerbNow", "0"},
                                  {"VerbPas", "0"},
                                  {"VerbPar", "0"},
                                  {"VerbAdv", "0"},
                                  {"VerbImp", "0"},
                                  {"VerbUse", "0"}}));
    // In English each verb first gets an Infinitive question in word order, then come the partner
    // questions with the English meaning as the prompt.
    EXPECT_THAT(list_.questions(),
                ElementsAre("to read|читать|Infinitive", "to go|идти|Infinitive",
                            "to walk about|ходить|Infinitive", "to read|прочитать|Perfective",
                            "to walk about|идти|Unidirectional", "to go|пойти|Perfective"));
}

TEST(PrepositionQuiz, AsksEachGovernedCaseWithItsMark) {
    QuizList list;
    // Mul is carried through as the fourth field, and an empty English for a case, such as the
    // NomEng of к, asks nothing.
    list.word("в", "in", "Preposition", {{"Mul", "1"}, {"AccEng", "into"}, {"PreEng", "in"}});
    list.word("к", "towards", "Preposition", {{"Mul", "0"}, {"DatEng", "to"}, {"NomEng", ""}});
    buildQuestionSet(list.db(), QuizKind::Preposition, QuizOptions{});
    // Questions run case by case across the words, not word by word.
    EXPECT_THAT(list.questions(),
                ElementsAre("в|into|Accusative|1", "к|to|Dative|0", "в|in|Prepositional|1"));
}

TEST(PronounQuiz, AsksTheTableThenDeclensionsOfTheAdjectivalPronouns) {
    QuizList list;
    // The pronoun quiz needs no words in the list at all.
    buildQuestionSet(list.db(), QuizKind::Pronoun, QuizOptions{});
    const auto questions = list.questions();
    // The count is 83 table questions plus 17 declined pronouns of 23 forms each: 2 nominatives, 3
    // genders in each of five cases, and 6 plurals, so 474 in all.
    EXPECT_EQ(questions.size(), 83u + 17 * (2 + 5 * 3 + 6));
    EXPECT_EQ(questions[0], "ничей|ничей|Masculine Nominative");
    EXPECT_THAT(questions, Contains("я|меня|Accusative"));
    EXPECT_THAT(questions, Contains("мой|мой|Masculine Accusative"));
    EXPECT_THAT(questions, Contains("наш|наш|Plural Instrumental"));
    const auto labels = list.labelsInOrder();
    const auto declension = std::ranges::find(labels, "Feminine Nominative");
    ASSERT_NE(declension, labels.end());
    EXPECT_THAT(std::vector(declension, declension + 5),
                ElementsAre("Feminine Nominative", "Neuter Nominative", "Feminine Accusative",
                            "Neuter Accusative", "Masculine Dative"));
    EXPECT_EQ(labels.back(), "Plural Instrumental");
    EXPECT_FALSE(list.hasTable("Pronoun"));
}

TEST(PronounQuiz, InEnglishAsksTheNominativeButNotTheMissingOneOfSebya) {
    QuizList list;
    buildQuestionSet(list.db(), QuizKind::Pronoun,
                     optionsWith({{"ProLang", "1"}, {"ProPlu", "0"}}));
    const auto questions = list.questions();
    // In English the table gives 95, and plurals off takes 6 from each declined pronoun: 95 + 17 ×
    // 17 = 384.
    EXPECT_EQ(questions.size(), 95u + 17 * (2 + 5 * 3));
    EXPECT_THAT(questions, Contains("I|я|Nominative"));
    // себя has no nominative, so no question with an empty answer may appear.
    EXPECT_THAT(questions, Not(Contains("itself||Nominative")));
    EXPECT_THAT(questions, Contains("nobody's|ничей|Feminine Dative"));
}

TEST(PronounQuiz, ACaseOffDropsItsBlockAndItsLabels) {
    QuizList list;
    buildQuestionSet(list.db(), QuizKind::Pronoun, optionsWith({{"ProAcc", "0"}}));
    // Turning one case off removes it from the pronoun table and from every declension label.
    EXPECT_THAT(list.labelsInOrder(), Each(Not(::testing::HasSubstr("Accusative"))));
}

TEST(NumeralQuiz, BuildsNothing) {
    // Numeral yields no statements, so the build creates no Test1 table.
    EXPECT_THAT(questionSetStatements(QuizKind::Numeral, QuizOptions{}), IsEmpty());
    QuizList list;
    buildQuestionSet(list.db(), QuizKind::Numeral, QuizOptions{});
    EXPECT_FALSE(list.hasTable("Test1"));
}

TEST(QuestionSet, DroppingLeavesNoScratchTable) {
    QuizList list;
    // Guess is created by hand, to show that the drop removes it as well as the tables the build
    // made.
    list.db().execute("CREATE TABLE Guess (Choice TEXT)");
    buildQuestionSet(list.db(), QuizKind::General, optionsWith({{"MasTest", "1"}}));
    dropQuizTables(list.db());
    for (const char* table : {"Test1", "Guess", "ProGuess", "Pronoun"}) {
        EXPECT_FALSE(list.hasTable(table)) << table;
    }
}

TEST(QuestionSet, StatementsCarryNoTextButTheEmptyOne) {
    for (const QuizKind kind : {QuizKind::General, QuizKind::Noun, QuizKind::Adjective,
                                QuizKind::Verb, QuizKind::Preposition, QuizKind::Pronoun}) {
        for (const QuizStatement& statement : questionSetStatements(kind, QuizOptions{})) {
            std::string sql = statement.sql;
            // Every '' pair is erased first. Any quote that is left then marks a string literal,
            // as in WHERE WordType = 'Noun', and the check below forbids it.
            for (std::size_t empty; (empty = sql.find("''")) != std::string::npos;) {
                sql.erase(empty, 2);
            }
            EXPECT_EQ(sql.find('\''), std::string::npos) << statement.sql;
        }
    }
}

} // namespace
} // namespace lexibor::quiz

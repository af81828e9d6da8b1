/*
 * Drives TypedQuiz, the quiz in which each answer is typed, over question sets written straight
 * into a temporary list's Test1 table, with random draws taken from a queue that gives 0 once it
 * is empty. The tests follow the order the quiz needs: start, then question and judge or pass,
 * then nextQuestion until it returns false, or quit at any point. They check the score text, what
 * each question shows and expects, which spellings are accepted, and the results and misses kept
 * in the quiz log. A last test works the log's counter and tables directly.
 */
#include "quiz/quiz_log.h"
#include "quiz/typed_quiz.h"
#include "quiz_list.h"
#include "quiz_run_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexibor::quiz {
namespace {

using lexibor::testing::FixedDraws;
using lexibor::testing::optionsWith;
using lexibor::testing::QuizList;
using lexibor::testing::writeQuestionSet;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class TypedQuizTest : public ::testing::Test {
  protected:
    // Every quiz made here reads the same list and shares one draw queue, so values added to
    // draws_ are used in order by whichever quiz draws next.
    TypedQuiz quiz(const std::string& quizType, const QuizOptions& options = {}) {
        return TypedQuiz(list_.db(), quizType, options, draws_.draw());
    }

    // Both read the quiz log back from the list, where the quiz under test records them.
    std::vector<QuizResult> results() { return readResults(list_.db()); }
    std::vector<MissedQuestion> misses() { return readMisses(list_.db()); }

    QuizList list_;
    FixedDraws draws_;
};

// No draws are queued, so every draw is 0 and picks the first remaining row. The quiz number is 1
// because this is the first quiz counted on this list.
TEST_F(TypedQuizTest, FiveRightAnswersEndTheNounQuizWithAHundredPercent) {
    writeQuestionSet(list_.db(), "Noun",
                     {{"книга", "книгу", "Accusative Singular"},
                      {"книга", "книги", "Genitive Singular"},
                      {"стол", "столу", "Dative Singular"},
                      {"стол", "столом", "Instrumental Singular"},
                      {"стол", "Table [furniture]", "In English"}});
    TypedQuiz noun = quiz("Noun");
    // Before start the count already shows the size of the set, and the quiz is not running.
    EXPECT_THAT(noun.score().text(), StartsWith("Question: 0 out of 5\n"));
    EXPECT_FALSE(noun.isRunning());
    ASSERT_TRUE(noun.start());
    int asked = 1;
    // The spaces padded around each answer show that judging ignores surrounding spaces.
    do {
        EXPECT_THAT(noun.score().text(),
                    StartsWith("Question: " + std::to_string(asked++) + " out of 5\n"));
        // The first row is always drawn; each right answer removes it.
        EXPECT_TRUE(noun.judge(" " + noun.question().expected + " "));
    } while (noun.nextQuestion());
    // asked is raised once per question, so 6 means exactly five questions were asked.
    EXPECT_EQ(asked, 6);
    EXPECT_FALSE(noun.isRunning());
    // Each right answer deletes its row, so nothing is left in the set at the end.
    EXPECT_EQ(list_.db().queryInteger("SELECT Count(*) FROM Test1"), 0);
    EXPECT_THAT(results(), ElementsAre(QuizResult{"Noun", 1, 100}));
    EXPECT_THAT(misses(), IsEmpty());
}

// The expected form depends on the quiz type as well as the stored answer. Noun and General
// answers are trimmed and lower-cased. Adjective and Pronoun rows with a gender or case label can
// expect a form that differs from the stored text (новый → новой, мой → моём). Rows labelled In
// Russian, short form or comparative expect the stored text. A preposition expects the question
// words of its case, and it appends " - answer" to the question when Mul is 1.
TEST_F(TypedQuizTest, QuestionsShowTheirLabelAndExpectTheirFormByType) {
    struct Case {
        std::string quizType;
        lexibor::testing::QuestionSpec row;
        std::string text;
        std::string label;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"Noun",
         {"книга", " Книгу ", "Accusative Singular"},
         "книга",
         "Accusative Singular",
         "книгу"},
        {"Verb", {"читать", "читаю", "Я"}, "читать", "Я", "читаю"},
        {"General", {"книга", "Book", "Noun"}, "книга", "Noun", "book"},
        {"Adjective",
         {"новый", "Новый", "Feminine Genitive"},
         "новый",
         "Feminine Genitive",
         "новой"},
        {"Adjective", {"new", "новый", "In Russian"}, "new", "In Russian", "новый"},
        {"Adjective",
         {"новый", "нова", "Feminine Short Form"},
         "новый",
         "Feminine Short Form",
         "нова"},
        {"Adjective", {"новый", "новее", "comparative"}, "новый", "comparative", "новее"},
        {"Pronoun", {"мой", "мой", "Neuter Prepositional"}, "мой", "Neuter Prepositional", "моём"},
        {"Pronoun", {"я", "меня", "Accusative"}, "я", "Accusative", "меня"},
        {"Pronoun", {"их", "их", "Plural Dative"}, "их", "Plural Dative", "их"},
        // The label would give the answer away, so a preposition shows none.
        {"Preposition", {"к", "to", "Dative", 0}, "к", "", "чему, кому"},
        {"Preposition", {"в", "into", "Accusative", 1}, "в - into", "", "что, кого"},
        {"Preposition", {"о", "about", "Locative", 0}, "о", "", ""},
    };
    // Each pass rewrites Test1 with a single row, so every quiz starts on that row.
    for (const Case& c : cases) {
        writeQuestionSet(list_.db(), c.quizType, {c.row});
        TypedQuiz typed = quiz(c.quizType);
        ASSERT_TRUE(typed.start()) << c.quizType;
        EXPECT_EQ(typed.question().text, c.text) << c.quizType << " " << c.row.label;
        EXPECT_EQ(typed.question().label, c.label) << c.quizType << " " << c.row.label;
        EXPECT_EQ(typed.question().expected, c.expected) << c.quizType << " " << c.row.label;
    }
}

// A preposition answer is right when every word in it is one of the case's listed question words,
// in any order and any letter case. A single word from outside the list makes the whole answer
// wrong.
TEST_F(TypedQuizTest, PrepositionQuestionWordsTakeAnyListedAlternative) {
    writeQuestionSet(list_.db(), "Preposition", {{"через", "across", "Accusative"}});
    for (const auto& [response, right] :
         std::vector<std::pair<std::string, bool>>{{"кого", true},
                                                   {"что", true},
                                                   {"кого, что", true},
                                                   {"Что", true},
                                                   {"кого, чем", false}}) {
        TypedQuiz preposition = quiz("Preposition");
        ASSERT_TRUE(preposition.start());
        EXPECT_EQ(preposition.judge(response), right) << response;
        // A right answer deletes the row, so the set is written again before the next quiz; a
        // wrong answer leaves it in place.
        if (right) {
            writeQuestionSet(list_.db(), "Preposition", {{"через", "across", "Accusative"}});
        }
    }
}

// Each miss and each pass puts the question back and adds one to the total: 1 of 2 after the miss,
// then 3 of 3 after the pass. Misses are logged trimmed but in their typed letter case, and a pass
// is logged as "Passed".
TEST_F(TypedQuizTest, MissesAreKeptAsTypedAndLengthenTheQuiz) {
    writeQuestionSet(list_.db(), "Noun", {{"книга", "книги", "Genitive Singular"}});
    TypedQuiz noun = quiz("Noun");
    ASSERT_TRUE(noun.start());
    EXPECT_FALSE(noun.judge("  Книгу "));
    EXPECT_THAT(noun.score().text(), StartsWith("Question: 1 out of 2\n"));
    ASSERT_TRUE(noun.nextQuestion());
    noun.pass();
    ASSERT_TRUE(noun.nextQuestion());
    // Percent Correct is judged against the questions asked so far, including the one on screen.
    EXPECT_EQ(noun.score().text(), "Question: 3 out of 3\nNumber Correct: 0\nPercent Correct: 0");
    EXPECT_TRUE(noun.judge("книги"));
    EXPECT_FALSE(noun.nextQuestion());
    // Sorted by response: Russian before Latin.
    EXPECT_THAT(misses(), ElementsAre(MissedQuestion{"Noun", "книга", "Книгу", "книги"},
                                      MissedQuestion{"Noun", "книга", "Passed", "книги"}));
    // 1 right of 3 asked is 33.33 %, kept as 33.
    EXPECT_THAT(results(), ElementsAre(QuizResult{"Noun", 1, 33}));
}

// Numeral quizzes have no Test1 rows; each question is drawn from the Nmin to Nmax range. Each of
// the three misses adds a question, giving 10 + 3 = 13. The percent is rounded to the nearest
// whole number: 10 / 13 gives 76.92, kept as 77.
TEST_F(TypedQuizTest, ANumeralQuizOfTenWithThreeMissesAsksThirteenQuestions) {
    TypedQuiz cardinal = quiz(
        "Cardinal", optionsWith({{"Nques", "10"}, {"Nmin", "1"}, {"Nmax", "100"}, {"Ndecl", "0"}}));
    ASSERT_TRUE(cardinal.start());
    int asked = 1;
    std::string lastScore;
    do {
        // Every draw is 0: the number 1, asked in the masculine nominative.
        EXPECT_EQ(cardinal.question().text, "1");
        EXPECT_EQ(cardinal.question().label, "Masculine Nominative");
        lastScore = cardinal.score().text();
        // "два" is wrong for 1, so exactly the first three answers are misses.
        cardinal.judge(asked <= 3 ? "два" : "один");
        ++asked;
    } while (cardinal.nextQuestion());
    EXPECT_EQ(asked - 1, 13);
    EXPECT_EQ(lastScore.substr(0, lastScore.find('\n')), "Question: 13 out of 13");
    EXPECT_EQ(misses().size(), 3U);
    EXPECT_THAT(results(), ElementsAre(QuizResult{"Cardinal", 1, 77})); // 10 of 13: 76.92 %
}

// Each question takes three draws in this order: the number, the gender, then the case. The first
// question uses 0.375, 0.25 and 0.5, giving 2, feminine and genitive. Nmin "001" is read as 1.
TEST_F(TypedQuizTest, NumeralQuestionsDrawTheNearestNumberThenAGenderAndACase) {
    // (5 − 1) × r + 1: r = 0.375 gives 2.5, which rounds to the even 2; r = 0.625 gives 3.5 → 4.
    draws_.add({0.375, 0.25, 0.5, 0.625, 0.99, 0.99});
    TypedQuiz ordinal =
        quiz("Ordinal", optionsWith({{"Nmin", "001"}, {"Nmax", "5"}, {"Ndecl", "1"}}));
    ASSERT_TRUE(ordinal.start());
    EXPECT_EQ(ordinal.question().text, "2");
    EXPECT_EQ(ordinal.question().label, "Feminine Genitive");
    EXPECT_EQ(ordinal.question().expected, "второй");
    // Passing takes no draw, so the next question starts from the fourth queued value: 4, then
    // 0.99 for plural and 0.99 for instrumental.
    ordinal.pass();
    ASSERT_TRUE(ordinal.nextQuestion());
    EXPECT_EQ(ordinal.question().text, "4");
    EXPECT_EQ(ordinal.question().label, "Plural Instrumental");
    EXPECT_EQ(ordinal.question().expected, "четвёртыми");
    // The expected form has ё, but the same word typed with е is accepted.
    EXPECT_TRUE(ordinal.judge("четвертыми"));
}

// The quiz shows the usual form and takes every other right one.
TEST_F(TypedQuizTest, QuizTimeWordsAcceptEveryRightSpelling) {
    // Each case pairs the form shown as expected with another spelling that must also count as
    // right: an -ою instrumental, an animate accusative, or a stress mark added or left out.
    struct Case {
        std::string quizType;
        lexibor::testing::QuestionSpec row;
        std::string shown;
        std::string alsoRight;
    };
    const std::vector<Case> cases{
        {"Adjective", {"новый", "новый", "Feminine Instrumental"}, "новой", "новою"},
        {"Adjective", {"новый", "новый", "Masculine Accusative"}, "новый", "нового"},
        {"Adjective", {"новый", "новый", "Plural Accusative"}, "новые", "новых"},
        {"Pronoun", {"мой", "мой", "Feminine Instrumental"}, "моей", "моею"},
        {"Pronoun", {"себя", "собой", "Instrumental"}, "собой", "собою"},
        {"Pronoun", {"я", "мной", "Instrumental"}, "мной", "мно́ю"},
        {"Noun", {"книга", "кни́га", "Nominative Singular"}, "кни́га", "книга"},
        {"Noun", {"книга", "книга", "Nominative Singular"}, "книга", "кни́га"},
    };
    // The two noun cases check stress marks both ways: a marked form accepts the plain one, and a
    // plain form accepts the marked one.
    for (const Case& c : cases) {
        writeQuestionSet(list_.db(), c.quizType, {c.row});
        TypedQuiz typed = quiz(c.quizType);
        ASSERT_TRUE(typed.start()) << c.quizType;
        EXPECT_EQ(typed.question().expected, c.shown) << c.row.label;
        EXPECT_TRUE(typed.judge(c.alsoRight)) << c.row.label << ": " << c.alsoRight;
    }
}

// Numeral alternatives include adding "одна"/"одной" before "тысяча" and the other instrumental of
// eight.
TEST_F(TypedQuizTest, NumeralQuizzesAcceptEveryRightSpelling) {
    struct Case {
        std::string quizType;
        std::string number;
        std::vector<double> labelDraws; // gender, then case
        std::string shown;
        std::string alsoRight;
    };
    // Genders: 0 masculine, 0.25 feminine, 0.5 neuter, 0.75 plural. Cases: 0 nominative, 0.17
    // accusative, 0.34 dative, 0.5 genitive, 0.67 prepositional, 0.84 instrumental.
    const std::vector<Case> cases{
        {"Cardinal", "8", {0, 0.84}, "восьмью", "восемью"},
        {"Cardinal", "1000", {0.5, 0.84}, "тысячей", "одной тысячью"},
        {"Cardinal", "1000", {0, 0}, "тысяча", "одна тысяча"},
        {"Cardinal", "21", {0, 0.17}, "двадцать один", "двадцать одного"},
        {"Ordinal", "21000", {0.25, 0.84}, "двадцатиоднотысячной", "двадцатиоднотысячною"},
        {"Ordinal", "1001", {0.75, 0.17}, "тысяча первые", "одна тысяча первых"},
    };
    for (const Case& c : cases) {
        const double number = std::stod(c.number);
        // With Nmin 1 and Nmax 100000 the number is (100000 − 1) × r + 1, so r = (n − 1) / 99999
        // gives back n exactly. For 8: r = 7 / 99999 gives 7 + 1 = 8.
        draws_.add({(number - 1) / 99999, c.labelDraws[0], c.labelDraws[1]});
        TypedQuiz numeral = quiz(c.quizType, optionsWith({{"Nmin", "1"}, {"Nmax", "100000"}}));
        ASSERT_TRUE(numeral.start());
        EXPECT_EQ(numeral.question().text, c.number);
        EXPECT_EQ(numeral.question().expected, c.shown) << c.number;
        EXPECT_TRUE(numeral.judge(c.alsoRight)) << c.number << ": " << c.alsoRight;
    }
}

// Quitting before start records nothing and uses no quiz number, so the next quiz is number 1. A
// quit after start records the score so far, 0 here, under the next number. A second quit records
// nothing more. The counter is kept in Settings.TestNum.
TEST_F(TypedQuizTest, QuittingKeepsTheScoreSoFarAndCountsQuizzesOnward) {
    writeQuestionSet(list_.db(), "Verb", {{"читать", "читаю", "Я"}, {"читать", "читал", "Он"}});
    TypedQuiz notStarted = quiz("Verb");
    notStarted.quit();
    EXPECT_THAT(results(), IsEmpty());

    TypedQuiz quitEarly = quiz("Verb");
    ASSERT_TRUE(quitEarly.start());
    quitEarly.quit();
    TypedQuiz quitAfterMiss = quiz("Verb");
    ASSERT_TRUE(quitAfterMiss.start());
    quitAfterMiss.judge("читаешь");
    quitAfterMiss.quit();
    quitAfterMiss.quit();
    EXPECT_THAT(results(), ElementsAre(QuizResult{"Verb", 1, 0}, QuizResult{"Verb", 2, 0}));
    EXPECT_EQ(list_.db().queryInteger("SELECT TestNum FROM Settings"), 2);
}

// Before start, judge returns false, and pass changes neither the count nor the log.
TEST_F(TypedQuizTest, NothingIsJudgedBeforeTheStart) {
    writeQuestionSet(list_.db(), "Noun", {{"книга", "книги", "Genitive Singular"}});
    TypedQuiz noun = quiz("Noun");
    EXPECT_FALSE(noun.judge("книги"));
    noun.pass();
    EXPECT_THAT(noun.score().text(), StartsWith("Question: 0 out of 1\n"));
    EXPECT_THAT(misses(), IsEmpty());
}

// countNewQuiz hands out 1, 2 and so on. Results read back in the order Noun then Verb, not the
// order they were recorded. clearQuizLog empties both tables and starts the count again at 1.
TEST(QuizLog, ResetClearsTheHistoryAndRestartsTheCounter) {
    QuizList list;
    EXPECT_EQ(countNewQuiz(list.db()), 1);
    EXPECT_EQ(countNewQuiz(list.db()), 2);
    recordResult(list.db(), {"Verb", 2, 50});
    recordResult(list.db(), {"Noun", 1, 100});
    // Texts too long for their column are cut to fit, never refused.
    const std::string longAnswer(60, 'x');
    recordMiss(list.db(), {"Cardinal", "77", "семьдесят", longAnswer});
    EXPECT_THAT(readResults(list.db()),
                ElementsAre(QuizResult{"Noun", 1, 100}, QuizResult{"Verb", 2, 50}));
    EXPECT_THAT(readMisses(list.db()),
                ElementsAre(MissedQuestion{"Cardinal", "77", "семьдесят", std::string(50, 'x')}));
    clearQuizLog(list.db());
    EXPECT_THAT(readResults(list.db()), IsEmpty());
    EXPECT_THAT(readMisses(list.db()), IsEmpty());
    EXPECT_EQ(countNewQuiz(list.db()), 1);
}

} // namespace
} // namespace lexibor::quiz

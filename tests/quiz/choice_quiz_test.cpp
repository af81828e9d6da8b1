/*
 * Tests multiple-choice quizzes. drawChoices builds the shown texts from the right answer and
 * candidate words using a sequence of draws. ChoiceQuiz reads a question set from the list
 * database, offers other words of the same class in the answer language, judges a chosen index and
 * records misses and results. FixedDraws feeds those draws from a list that tests fill or leave
 * empty, and the comments call the latter case "every draw 0".
 */
#include "quiz/choice_quiz.h"
#include "quiz/pronoun_table.h"
#include "quiz/question_set.h"
#include "quiz/quiz_log.h"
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

// The number of texts follows the number of candidates, capped at four. In the last case the
// expected values fit a reading where the first draw puts the right answer at 0.5*4 = 2 and each
// later draw indexes the unused candidates: 0.99 of five picks five, 0.0 of the rest picks one,
// and 0.99 of two, three and four picks four.
TEST(DrawChoices, OffersAsManyChoicesAsCandidatesUpToFour) {
    const std::vector<std::string> five{"one", "two", "three", "four", "five"};
    struct Case {
        std::vector<std::string> candidates;
        std::vector<double> draws;
        std::vector<std::string> texts;
        std::size_t right;
    };
    const std::vector<Case> cases{
        {{}, {}, {}, 0},
        {{"one"}, {0.9}, {"right"}, 0},
        // Two other words: the right one and one other.
        {{"one", "two"}, {0.6, 0.6}, {"two", "right"}, 1},
        {{"one", "two", "three"}, {0.0, 0.0, 0.0}, {"right", "one", "two"}, 0},
        // Each wrong choice is drawn from the candidates not shown yet.
        {five, {0.5, 0.99, 0.0, 0.99}, {"five", "one", "right", "four"}, 2},
    };
    for (const Case& c : cases) {
        FixedDraws draws;
        draws.values->assign(c.draws.begin(), c.draws.end());
        const Choices choices = drawChoices("right", c.candidates, draws.draw());
        EXPECT_EQ(choices.texts, c.texts) << c.candidates.size() << " candidates";
        EXPECT_EQ(choices.right, c.right) << c.candidates.size() << " candidates";
    }
}

// Repeats are compared without regard to letter case, and "Right" equals the answer itself. Only
// Book and tome are left besides "right", so three texts are shown.
TEST(DrawChoices, ShowsFewerChoicesWhenTheCandidatesRepeatThemselves) {
    // Two distinct texts besides the answer, spelt in several ways and repeated; every draw 0.
    const std::vector<std::string> candidates{"Book", "book", "Right", "tome", "BOOK", "Tome"};
    const Choices choices = drawChoices("right", candidates, FixedDraws().draw());
    EXPECT_EQ(choices.texts, (std::vector<std::string>{"right", "Book", "tome"}));
    // "Ещё" and "еще" both count as the answer itself, so only the answer is shown.
    const Choices alone = drawChoices("ещё", {"Ещё", "еще"}, FixedDraws().draw());
    EXPECT_EQ(alone.texts, std::vector<std::string>{"ещё"});
}

// Any class that names a kind of verb, in any letter case, becomes Verb. Adverb ends in the same
// letters but keeps its own class.
TEST(ChoiceClass, AnyKindOfVerbIsAVerbButAnAdverbIsNot) {
    EXPECT_EQ(choiceClassOf("Perfective Verb"), "Verb");
    EXPECT_EQ(choiceClassOf("unidirectional verb"), "Verb");
    EXPECT_EQ(choiceClassOf("Adverb"), "Adverb");
    EXPECT_EQ(choiceClassOf("Noun"), "Noun");
}

class ChoiceQuizTest : public ::testing::Test {
  protected:
    // Each call builds a fresh quiz on the same database and the same draws.
    ChoiceQuiz quiz() { return ChoiceQuiz(list_.db(), draws_.draw()); }

    QuizList list_;
    FixedDraws draws_;
};

TEST_F(ChoiceQuizTest, OffersWordsOfTheSameClassInTheAnswerLanguage) {
    list_.word("книга", "book", "Noun");
    list_.word("стол", "table", "Noun");
    list_.word("окно", "window", "Noun");
    list_.word("дверь", "door", "Noun");
    list_.word("дом", "", "Noun"); // no translation: never offered
    list_.word("быстро", "quickly", "Adverb");
    list_.word("читать", "to read", "Verb", {{"Perfect", "1"}});
    writeQuestionSet(list_.db(), "General", {{"книга", "book", "Noun"}});
    ChoiceQuiz general = quiz();
    // Before the start, the score already counts the one question in the set.
    EXPECT_THAT(general.score().text(), StartsWith("Question: 0 out of 1\n"));
    ASSERT_TRUE(general.start());
    EXPECT_EQ(general.question().text, "книга");
    // Three other nouns make three choices; every draw is 0.
    EXPECT_THAT(general.question().choices.texts, ElementsAre("book", "table", "window"));
    EXPECT_EQ(general.question().choices.right, 0U);
    // Starting the quiz writes nothing to the Guess table.
    EXPECT_EQ(list_.db().queryInteger("SELECT Count(*) FROM Guess"), 0);

    writeQuestionSet(
        list_.db(), "General",
        {{"to read", "читать", "Imperfective Verb", 0, 0, store::Direction::EnglishToRussian}});
    list_.word("писать", "to write", "Verb", {{"Perfect", "1"}});
    // Of the verbs added here, only писать, which has the same Perfect value as читать, is offered
    // next to читать. идти is not.
    list_.word("идти", "to go", "Verb", {{"Perfect", "3"}});
    ChoiceQuiz english = quiz();
    ASSERT_TRUE(english.start());
    EXPECT_THAT(english.question().choices.texts, ElementsAre("читать", "писать"));
}

TEST_F(ChoiceQuizTest, AQuestionWithoutAnyOtherWordOfItsClassIsDropped) {
    list_.word("книга", "book", "Noun");
    list_.word("стол", "table", "Noun");
    list_.word("быстро", "quickly", "Adverb");
    // The adverb is drawn first and dropped; the noun is asked as the first question.
    writeQuestionSet(list_.db(), "General",
                     {{"быстро", "quickly", "Adverb"}, {"книга", "book", "Noun"}});
    ChoiceQuiz general = quiz();
    ASSERT_TRUE(general.start());
    // The adverb has no other adverb to offer against it, so it is removed from the set rather
    // than asked. The score and Test1 show one question left.
    EXPECT_EQ(general.question().text, "книга");
    // Percent Correct stays empty until a question has been judged.
    EXPECT_EQ(general.score().text(), "Question: 1 out of 1\nNumber Correct: 0\nPercent Correct: ");
    EXPECT_EQ(list_.db().queryInteger("SELECT Count(*) FROM Test1"), 1);
}

TEST_F(ChoiceQuizTest, JudgesTheChoiceAndEndsWhenEveryQuestionIsAnsweredRight) {
    list_.word("книга", "book", "Noun");
    list_.word("стол", "table", "Noun");
    list_.word("окно", "window", "Noun");
    writeQuestionSet(list_.db(), "General", {{"книга", "book", "Noun"}, {"стол", "table", "Noun"}});
    ChoiceQuiz general = quiz();
    ASSERT_TRUE(general.start());
    const std::size_t right = general.question().choices.right;
    // Giving no choice is judged Unanswered, yet it still counts as asked.
    EXPECT_EQ(general.judge(std::nullopt), ChoiceOutcome::Unanswered);
    ASSERT_TRUE(general.nextQuestion());
    // 1 - right gives a wrong index whenever the right one is 0 or 1.
    EXPECT_EQ(general.judge(1 - right), ChoiceOutcome::Wrong);
    ASSERT_TRUE(general.nextQuestion());
    general.pass();
    ASSERT_TRUE(general.nextQuestion());
    // Asked 4 (one left unanswered), total 2 + 2 misses.
    EXPECT_EQ(general.score().text(),
              "Question: 4 out of 4\nNumber Correct: 0\nPercent Correct: 0");
    EXPECT_EQ(general.judge(general.question().choices.right), ChoiceOutcome::Right);
    ASSERT_TRUE(general.nextQuestion());
    EXPECT_EQ(general.question().text, "стол");
    EXPECT_EQ(general.judge(general.question().choices.right), ChoiceOutcome::Right);
    EXPECT_FALSE(general.nextQuestion());
    EXPECT_FALSE(general.isRunning());
    // A pass is recorded with the text "Passed" and a wrong choice with the chosen text. The
    // unanswered question leaves no miss row.
    EXPECT_THAT(readMisses(list_.db()),
                ElementsAre(MissedQuestion{"General", "книга", "Passed", "book"},
                            MissedQuestion{"General", "книга", "table", "book"}));
    // 2 right of 5 asked.
    EXPECT_THAT(readResults(list_.db()), ElementsAre(QuizResult{"General", 1, 40}));
}

TEST_F(ChoiceQuizTest, PronounsOfferThePronounAnswers) {
    list_.word("книга", "book", "Noun");
    const QuizOptions options = optionsWith({{"MasTest", "1"}});
    // The full question set is built with the option set, and then narrowed to the single pronoun.
    buildQuestionSet(list_.db(), QuizKind::General, options);
    // Only the pronoun "я" is left to ask.
    list_.db().execute("DELETE FROM Test1 WHERE Question <> 'я'");
    ChoiceQuiz general = quiz();
    // These draws are queued for the start. Their second value, 0.75, fits the right answer
    // landing at index 3 of four.
    draws_.add({0.0, 0.75, 0.0, 0.0, 0.0});
    ASSERT_TRUE(general.start());
    const Choices& choices = general.question().choices;
    EXPECT_EQ(choices.right, 3U);
    EXPECT_EQ(choices.texts.size(), 4U);
    EXPECT_EQ(choices.texts[3], "I");
    std::vector<std::string> pronounAnswers;
    // The wrong choices must be the English texts of the first three pronoun rows, in table order.
    for (const auto& row : pronounRows(QuizKind::General, Language::Russian, options)) {
        pronounAnswers.emplace_back(row.english);
    }
    EXPECT_EQ((std::vector<std::string>(choices.texts.begin(), choices.texts.begin() + 3)),
              (std::vector<std::string>(pronounAnswers.begin(), pronounAnswers.begin() + 3)));
}

TEST_F(ChoiceQuizTest, NothingIsJudgedBeforeTheStart) {
    list_.word("книга", "book", "Noun");
    list_.word("стол", "table", "Noun");
    writeQuestionSet(list_.db(), "General", {{"книга", "book", "Noun"}});
    ChoiceQuiz general = quiz();
    // Before start(), judging returns Unanswered, and passing and quitting write no misses or
    // results.
    EXPECT_EQ(general.judge(0), ChoiceOutcome::Unanswered);
    general.pass();
    general.quit();
    EXPECT_THAT(readMisses(list_.db()), IsEmpty());
    EXPECT_THAT(readResults(list_.db()), IsEmpty());
}

} // namespace
} // namespace lexibor::quiz

// Every answer of a quiz lands in the list with the quiz's other writes: its history row, the
// memory of a translated word, and the feedback of a miss; the review asks the planned words in
// their order.

#include "memory/clock.h"
#include "memory/review_plan.h"
#include "quiz/choice_quiz.h"
#include "quiz/question_set.h"
#include "quiz/typed_quiz.h"
#include "quiz_list.h"
#include "quiz_run_support.h"
#include "store/answer_log.h"
#include "store/memory_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lexibor::quiz {
namespace {

using lexibor::testing::FixedDraws;
using lexibor::testing::optionsWith;
using lexibor::testing::QuizList;
using lexibor::testing::writeQuestionSet;
using store::Direction;
using ::testing::ElementsAre;

// day is a day count. noon is midday of that day in milliseconds: (20000*86400 + 43200)*1000 =
// 1,728,043,200,000.
constexpr std::int64_t day = 20'000;
constexpr std::int64_t noon = (day * 86'400 + 43'200) * 1000;

class AnswerKeepingTest : public ::testing::Test {
  protected:
    // A clock that stands still until a test moves it, and a fuzz draw in the middle.
    AnswerKeeping keeping() {
        // The clock lambda holds its own copy of the shared pointer, so later wait() calls move
        // the time seen by every AnswerKeeping already handed out.
        return {[now = now_] { return *now; }, [] { return 0.5; }, 0.9};
    }
    void wait(std::int64_t milliseconds) { *now_ += milliseconds; }

    // Returns the answer rows in the order forEachAnswer visits them.
    std::vector<store::AnswerRecord> answers() {
        std::vector<store::AnswerRecord> all;
        store::forEachAnswer(list_.db(), [&](const auto& answer) { all.push_back(answer); });
        return all;
    }
    std::optional<store::MemoryRow> memoryOf(std::int64_t word, Direction direction) {
        return store::MemoryRows(list_.db()).find(word, direction);
    }

    QuizList list_;
    FixedDraws draws_;
    // The time is shared, so one wait() advances the clock of every quiz that holds a keeping()
    // from this fixture.
    std::shared_ptr<std::int64_t> now_ = std::make_shared<std::int64_t>(noon);
};

TEST_F(AnswerKeepingTest, TypedAnswersKeepHistoryAndOnlyTranslationsMoveTheMemory) {
    const std::int64_t kniga = list_.word("книга", "book", "Noun");
    // Two questions are written for one word: a translation and a grammatical form, asked in
    // different directions.
    writeQuestionSet(
        list_.db(), "Noun",
        {{"книга", "book", "In English", 0, kniga, Direction::RussianToEnglish},
         {"книга", "книги", "Genitive Singular", 0, kniga, Direction::RussianToRussian}});
    TypedQuiz noun(list_.db(), "Noun", {}, draws_.draw(), keeping());
    ASSERT_TRUE(noun.start());
    wait(3'000);
    EXPECT_FALSE(noun.judge("books")); // a miss: asked again
    ASSERT_TRUE(noun.nextQuestion());
    wait(20'000);
    EXPECT_TRUE(noun.judge("book")); // right, but slow
    ASSERT_TRUE(noun.nextQuestion());
    wait(1'500);
    noun.pass();

    // Recorded times are in whole seconds. From noon/1000 the answers land at +3, then +23 (3 +
    // 20), then +24, since 24.5 seconds is cut to 24. The pass is recorded as wrong, with its
    // 1,500 ms.
    const std::int64_t second = noon / 1000;
    EXPECT_THAT(answers(),
                ElementsAre(store::AnswerRecord{kniga, "Noun", Direction::RussianToEnglish,
                                                "In English", false, 3'000, second + 3},
                            store::AnswerRecord{kniga, "Noun", Direction::RussianToEnglish,
                                                "In English", true, 20'000, second + 23},
                            store::AnswerRecord{kniga, "Noun", Direction::RussianToRussian,
                                                "Genitive Singular", false, 1'500, second + 24}));
    // Again, then Hard on the same day.
    const memory::Fsrs fsrs;
    // The expected memory state is built from a first review rated Again, then Hard after 0
    // elapsed days.
    const memory::MemoryState expected =
        fsrs.next(fsrs.first(memory::Rating::Again), 0, memory::Rating::Hard);
    const auto memory = memoryOf(kniga, Direction::RussianToEnglish);
    ASSERT_TRUE(memory);
    EXPECT_DOUBLE_EQ(memory->stability, expected.stability);
    EXPECT_DOUBLE_EQ(memory->difficulty, expected.difficulty);
    EXPECT_EQ(memory->firstReview, day);
    // The due day is the day of the review plus the interval for the new stability.
    EXPECT_EQ(memory->due, day + fsrs.interval(expected.stability));
    // The form question writes no memory row, so only translations feed the schedule.
    EXPECT_FALSE(memoryOf(kniga, Direction::RussianToRussian));
    // Two misses remain: the wrong answer "books" and the pass.
    EXPECT_EQ(readMisses(list_.db()).size(), 2u);
}

TEST_F(AnswerKeepingTest, NumeralAnswersHaveNoWordAndAFailedAnswerWritesNothing) {
    // The numeral question is not tied to a word, so its answer row has word id 0 and direction
    // NumberToRussian.
    TypedQuiz numbers(list_.db(), "Cardinal", optionsWith({{"Nques", "1"}, {"Ndecl", "0"}}),
                      draws_.draw(), keeping());
    ASSERT_TRUE(numbers.start());
    EXPECT_TRUE(numbers.judge(numbers.question().expected));
    ASSERT_EQ(answers().size(), 1u);
    EXPECT_EQ(answers()[0].wordId, 0);
    EXPECT_EQ(answers()[0].direction, Direction::NumberToRussian);

    // Without its history table the answer fails as a whole: no feedback row is left behind.
    writeQuestionSet(list_.db(), "Noun", {{"стол", "столы", "Nominative Plural"}});
    TypedQuiz noun(list_.db(), "Noun", {}, draws_.draw(), keeping());
    ASSERT_TRUE(noun.start());
    // With the Answer table dropped, judging throws. The empty miss list and the single Test1 row
    // show that none of the answer's other writes were kept.
    list_.db().execute("DROP TABLE Answer");
    EXPECT_THROW(noun.judge("стол"), store::StoreError);
    EXPECT_TRUE(readMisses(list_.db()).empty());
    EXPECT_EQ(list_.db().queryInteger("SELECT COUNT(*) FROM Test1"), 1);
}

TEST_F(AnswerKeepingTest, TheReviewAsksTheLeastRecalledFirstThenNewWords) {
    const std::int64_t dom = list_.word("дом", "house", "Noun");
    const std::int64_t kot = list_.word("кот", "cat", "Noun");
    const std::int64_t les = list_.word("лес", "forest", "Noun");
    list_.word("сад", "garden", "Noun");
    // Memory rows are written for three words in mixed directions. сад gets none, so it is new in
    // every direction.
    store::MemoryRows rows(list_.db());
    rows.write({dom, Direction::RussianToEnglish, 10.0, 5.0, day - 20, day - 12, day - 2});
    rows.write({kot, Direction::EnglishToRussian, 2.0, 5.0, day - 9, day - 9, day - 7});
    rows.write({les, Direction::RussianToEnglish, 30.0, 5.0, day - 1, day - 1, day + 29});

    const memory::Fsrs fsrs;
    const memory::ReviewPlan plan =
        memory::planReview(list_.db(), fsrs, day, Direction::RussianToEnglish, 1);
    // The plan is turned into statements that fill the question set the review quiz reads.
    runStatements(list_.db(), reviewSetStatements(plan));
    ChoiceQuiz review(list_.db(), draws_.draw(), keeping(), "Review");
    ASSERT_TRUE(review.start());
    std::vector<std::string> asked;
    do {
        asked.push_back(review.question().text);
        // Every question is answered with its right choice, so each planned word is asked once and
        // the loop ends when nextQuestion has none left.
        review.judge(review.question().choices.right);
    } while (review.nextQuestion());
    // кот is furthest past its stability, asked from English; the one new word allowed is the
    // first never asked from Russian, which is кот again.
    EXPECT_THAT(asked, ElementsAre("cat", "дом", "кот"));
    // Answering sets the review day of кот's English-to-Russian memory to the clock's day.
    EXPECT_EQ(memoryOf(kot, Direction::EnglishToRussian)->lastReview, day);
    // The history row carries the kind given to the ChoiceQuiz, "Review".
    EXPECT_EQ(answers()[0].kind, "Review");

    const memory::ReviewPlan after =
        memory::planReview(list_.db(), fsrs, day, Direction::RussianToEnglish, 1);
    // After the review, planning the same day finds nothing to ask but still knows the next review
    // day.
    EXPECT_TRUE(after.items.empty());
    EXPECT_EQ(memory::nothingDueMessage(after),
              "Nothing is due. Next review: " + memory::dayText(*after.nextReviewDay) + ".");
    // A plan with no next review day gives the short message.
    EXPECT_EQ(memory::nothingDueMessage({}), "Nothing is due.");
}

} // namespace
} // namespace lexibor::quiz

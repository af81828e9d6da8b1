/*
 * Checks how typed answers are judged, which Russian text is spoken, and how the running score is
 * shown and stored. isRightAnswer is expected to split both sides into comma parts and to ignore
 * bracketed notes, letter case, stress marks and the difference between ё and е. Every response
 * part must then match an expected part. A table of cases drives one parameterised test, and
 * answerParts and withoutNotes are also checked on their own. Score is driven through askNext and
 * the judging calls, and its text and stored percent are read back.
 */
#include "quiz/answer_judging.h"
#include "quiz/quiz_score.h"
#include "quiz/spoken_russian.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace lexibor::quiz {
namespace {

using ::testing::ElementsAre;

struct JudgingCase {
    const char* name; // the test's name in the test list
    const char* response;
    const char* expected;
    bool right;
};

class Judging : public ::testing::TestWithParam<JudgingCase> {};

TEST_P(Judging, ComparesPartsWithoutNotesCaseOrYo) {
    const JudgingCase& c = GetParam();
    EXPECT_EQ(isRightAnswer(c.response, c.expected), c.right)
        << "response \"" << c.response << "\", expected \"" << c.expected << "\"";
}

// Each case's name field becomes its test name, so names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, Judging,
    ::testing::Values(
        // Every response part must be one of the expected parts.
        JudgingCase{"OneOfTwoParts", "кого", "что, кого", true},
        JudgingCase{"TheOtherOfTwoParts", "что", "что, кого", true},
        JudgingCase{"BothPartsInAnotherOrder", "кого, что", "что, кого", true},
        JudgingCase{"CapitalLetter", "Что", "что, кого", true},
        JudgingCase{"OnePartNotExpected", "кого, чем", "что, кого", false},
        JudgingCase{"EmptyResponse", "", "что, кого", false},
        JudgingCase{"BlanksAndCapitals", "  КНИГИ  ", "книги", true},
        JudgingCase{"AnotherForm", "книга", "книги", false},
        // Notes in square brackets are left out on both sides.
        JudgingCase{"NoteOnlyExpected", "to wash", "to wash [oneself]", true},
        JudgingCase{"DifferentNotes", "to wash [myself]", "to wash [oneself]", true},
        JudgingCase{"NoteInsideResponse", "to [really] wash", "to wash", true},
        JudgingCase{"UnclosedNote", "to wash [oneself", "to wash", true},
        JudgingCase{"OnlyANoteForNothing", "[note]", "", true},
        JudgingCase{"ClosingBracketBeforeNote", "a]b[c", "a]b", true},
        // Round brackets belong to the answer.
        JudgingCase{"RoundBracketsLeftOut", "мою", "мою(сь)", false},
        JudgingCase{"RoundBracketsTyped", "мою(сь)", "мою(сь)", true},
        // ё and е are the same letter.
        JudgingCase{"YeForYo", "четвёртый", "четвертый", true},
        JudgingCase{"CapitalYeForYo", "ЕЩЕ", "ещё", true},
        // Stress marks, combining (acute, grave) or in one letter, are left out on both sides.
        JudgingCase{"StressMarkInResponse", "кни́га", "книга", true},
        JudgingCase{"StressMarkExpected", "книга", "кни́га", true},
        JudgingCase{"AcuteAndGraveInCapitals", "КНИ́ГА", "кнѝга", true},
        JudgingCase{"StressedLetterI", "ѝ", "и", true},
        JudgingCase{"StressedLetterYe", "вѐсна", "весна", true},
        JudgingCase{"StressedAnotherForm", "кни́ги", "книга", false},
        // Any number of alternatives.
        JudgingCase{"OneOfManyParts", "k", "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w", true},
        JudgingCase{"ManyPartsOneWrong", "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,x",
                    "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v", false},
        // An empty expected answer takes only an empty response.
        JudgingCase{"NothingForNothing", "", "", true},
        JudgingCase{"WordForNothing", "что", "", false}),
    [](const ::testing::TestParamInfo<JudgingCase>& test) { return std::string(test.param.name); });

TEST(AcceptedAnswers, EveryPartOfTheResponseIsAPartOfSomeAcceptedAnswer) {
    // With a list, a response part may match a part of any accepted answer, but every part must
    // match: "новою, новую" fails because of новую.
    const std::vector<std::string> accepted{"новой", "новою"};
    EXPECT_TRUE(isRightAnswer("новой", accepted));
    EXPECT_TRUE(isRightAnswer("Но́вою", accepted));
    EXPECT_TRUE(isRightAnswer("новою, новой", accepted));
    EXPECT_FALSE(isRightAnswer("новую", accepted));
    EXPECT_FALSE(isRightAnswer("новою, новую", accepted));
    // Accepted answers are split into parts as well, so кого from the first answer and чего from
    // the second both count.
    const std::vector<std::string> questionWords{"что, кого", "чего"};
    EXPECT_TRUE(isRightAnswer("кого, чего", questionWords));
}

TEST(SpokenRussian, IsTheRussianAnswerOrElseTheRussianQuestion) {
    // The result is the answer if it is Russian, else the question if that is Russian, else empty;
    // "5" and "пяти" give "пяти".
    EXPECT_EQ(spokenRussian("book", "книга"), "книга");
    EXPECT_EQ(spokenRussian("книга", "book"), "книга");
    EXPECT_EQ(spokenRussian("книга", "книги"), "книги");
    EXPECT_EQ(spokenRussian("5", "пяти"), "пяти");
    EXPECT_EQ(spokenRussian("book", "read, study"), "");
}

TEST(AnswerParts, SplitsAtEveryCommaAndTrims) {
    // Empty parts are kept, so ",," yields an empty string, and an empty input gives one empty
    // part.
    EXPECT_THAT(answerParts(" big ,large,, tall "), ElementsAre("big", "large", "", "tall"));
    EXPECT_THAT(answerParts(""), ElementsAre(""));
}

TEST(WithoutNotes, JoinsTheTextAroundEachNote) {
    EXPECT_EQ(withoutNotes("to wash [oneself] up [slang]"), "to wash up");
    // An unclosed bracket drops the rest of the text, and the blanks around the joined pieces are
    // trimmed.
    EXPECT_EQ(withoutNotes(" [a] b [c"), "b");
}

TEST(ScoreText, IsEmptyOfPercentUntilTheFirstJudgement) {
    Score score(5);
    score.askNext();
    // After askNext the question number shows, but the percent stays empty until something has
    // been judged.
    EXPECT_EQ(score.text(), "Question: 1 out of 5\nNumber Correct: 0\nPercent Correct: ");
    score.answeredRight();
    score.askNext();
    score.missed();
    score.askNext();
    // missed adds one to the total, so the third question is out of 6, and 1 right of 2 judged
    // gives 50.
    EXPECT_EQ(score.text(), "Question: 3 out of 6\nNumber Correct: 1\nPercent Correct: 50");
}

TEST(ScoreText, TruncatesThePercentToTwoDecimalsInItsShortestForm) {
    struct Case {
        int correct;
        int asked;
        const char* percent;
        std::int64_t stored;
    };
    // The shown percent is cut, not rounded, to two decimals without trailing zeros: 2 of 3 gives
    // 66.66. The stored percent rounds, with ties going to the even number: 12.5 gives 12 and 87.5
    // gives 88.
    for (const Case& c : {Case{2, 3, "66.66", 67}, Case{1, 3, "33.33", 33}, Case{1, 8, "12.5", 12},
                          Case{7, 8, "87.5", 88}, Case{1, 1, "100", 100}, Case{0, 4, "0", 0},
                          Case{1, 2000, "0.05", 0}, Case{1, 7, "14.28", 14}}) {
        Score score(c.asked);
        for (int i = 0; i < c.asked; ++i) {
            score.askNext();
        }
        for (int i = 0; i < c.correct; ++i) {
            score.answeredRight();
        }
        // Questions asked but not judged count against the percent, so every asked question is
        // part of the divisor.
        score.leftUnanswered();
        EXPECT_EQ(score.text().substr(score.text().rfind(": ") + 2), c.percent)
            << c.correct << " of " << c.asked;
        EXPECT_EQ(score.storedPercent(), c.stored) << c.correct << " of " << c.asked;
    }
    // With nothing asked, the stored percent is 0.
    EXPECT_EQ(Score(3).storedPercent(), 0);
}

} // namespace
} // namespace lexibor::quiz

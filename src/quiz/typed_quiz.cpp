/*
 * Drives a typed quiz: start, then judge or pass each question and call nextQuestion, which ends
 * the quiz once the score runs past its total or the question set runs dry. Questions come from
 * the Test1 table through QuestionTable, or are drawn from the numeral settings; each answer goes
 * through QuizSession, which also removes a rightly answered row from the set in the same
 * savepoint.
 */
#include "quiz/typed_quiz.h"

#include "quiz/answer_judging.h"
#include "quiz/expected_answer.h"
#include "quiz/words/numerals.h"
#include "quiz/words/ordinals.h"
#include "text/letters.h"

namespace lexibor::quiz {
namespace {

bool isNumeralType(std::string_view quizType) {
    return quizType == "Cardinal" || quizType == "Ordinal";
}

} // namespace

TypedQuiz::TypedQuiz(store::Database& database, std::string quizType, const QuizOptions& options,
                     RandomDraw random, AnswerKeeping keeping)
    : random_(std::move(random)), numerals_(numeralSettings(options)), table_(database, quizType),
      session_(database, quizType, isNumeralType(quizType) ? numerals_.questions : table_.count(),
               std::move(keeping)) {}

bool TypedQuiz::asksNumerals() const {
    return isNumeralType(session_.quizType());
}

bool TypedQuiz::start() {
    session_.start();
    return nextQuestion();
}

bool TypedQuiz::nextQuestion() {
    row_.reset();
    question_ = {};
    session_.score().askNext();
    // With a total of 3, the fourth askNext makes asked 4 and ends the quiz; each miss raises the
    // total by one, and a missed row stays in the set, so it can be asked again.
    if (session_.score().isOver()) {
        session_.finish();
        return false;
    }
    if (asksNumerals()) {
        askNumeral();
    } else if (!askFromTable()) {
        session_.finish();
        return false;
    }
    session_.questionShown();
    return true;
}

bool TypedQuiz::askFromTable() {
    // The review asks the words in the order they were set out, most forgotten first.
    row_ = session_.quizType() == "Review" ? table_.first() : table_.pick(random_());
    // An empty set ends the quiz early and keeps the result so far.
    if (!row_) {
        return false;
    }
    question_.text = row_->question;
    if (session_.quizType() != "Preposition") {
        question_.label = row_->label;
    } else if (row_->mul == 1) {
        // The label would name the case the learner is asked for, so a preposition shows none; one
        // of several cases shows its meaning in the case asked.
        question_.text += " - " + row_->answer;
    }
    expect(expectedAnswers(session_.quizType(), *row_));
    return true;
}

void TypedQuiz::expect(std::vector<std::string> accepted) {
    question_.expected = accepted.front();
    question_.accepted = std::move(accepted);
}

void TypedQuiz::askNumeral() {
    const NumeralQuestion numeral = drawNumeralQuestion(numerals_, random_);
    question_.text = numeral.number;
    question_.label = numeral.label;
    words::AcceptedAnswers accepted = session_.quizType() == "Cardinal"
                                          ? words::cardinalAnswers(numeral.number, numeral.label)
                                          : words::ordinalAnswers(numeral.number, numeral.label);
    if (accepted.empty()) {
        accepted.emplace_back(); // a number outside the words' range expects nothing
    }
    expect(std::move(accepted));
}

bool TypedQuiz::judge(std::string_view typed) {
    // Returns false when the quiz is not running, the same as a wrong answer, but records nothing.
    if (!isRunning()) {
        return false;
    }
    const std::string_view response = text::trim(typed);
    // Judged on the trimmed text, which is also what a miss records.
    const bool right = isRightAnswer(response, question_.accepted);
    recordAnswer(response, right);
    return right;
}

void TypedQuiz::pass() {
    if (isRunning()) {
        recordAnswer("Passed", false);
    }
}

// A right answer is not asked again: its question leaves the set with the answer.
void TypedQuiz::recordAnswer(std::string_view response, bool right) {
    AnsweredQuestion answer{.label = row_ ? row_->label : question_.label,
                            .translation = row_ && isTranslation(session_.quizType(), row_->label),
                            .mode = memory::AnswerMode::Typed,
                            .question = question_.text,
                            .response = std::string(response),
                            .expected = question_.expected,
                            .right = right};
    // A numeral question has no row, so its wordId stays 0 and it never feeds the memory.
    if (row_) {
        answer.wordId = row_->wordId;
        answer.direction = row_->direction;
    } else {
        answer.direction = store::Direction::NumberToRussian;
    }
    // The row id is taken now, and the removal runs after the answer's rows are written, inside
    // the same savepoint.
    const std::int64_t removed = right && row_ ? row_->id : 0;
    session_.recordAnswer(answer, [&] {
        if (removed != 0) {
            table_.remove(removed);
        }
    });
}

} // namespace lexibor::quiz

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
                     RandomDraw random)
    : random_(std::move(random)), numerals_(numeralSettings(options)), table_(database, quizType),
      session_(database, quizType, isNumeralType(quizType) ? numerals_.questions : table_.count()) {
}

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
    if (session_.score().isOver()) {
        session_.finish();
        return false;
    }
    if (asksNumerals()) {
        askNumeral();
        return true;
    }
    if (!askFromTable()) {
        session_.finish();
        return false;
    }
    return true;
}

bool TypedQuiz::askFromTable() {
    row_ = table_.pick(random_());
    if (!row_) {
        return false;
    }
    question_.text = row_->question;
    question_.label = row_->label;
    if (session_.quizType() == "Preposition" && row_->mul == 1) {
        // A preposition of several cases shows its meaning in the case asked instead of the case.
        question_.text += " - " + row_->answer;
        question_.label.clear();
    }
    question_.expected = expectedAnswer(session_.quizType(), *row_);
    return true;
}

void TypedQuiz::askNumeral() {
    const NumeralQuestion numeral = drawNumeralQuestion(numerals_, random_);
    question_.text = numeral.number;
    question_.label = numeral.label;
    const std::string written = session_.quizType() == "Cardinal"
                                    ? words::numToText(numeral.number, numeral.label)
                                    : words::numToOrdinal(numeral.number, numeral.label);
    question_.expected = text::trim(written);
}

bool TypedQuiz::judge(std::string_view typed) {
    if (!isRunning()) {
        return false;
    }
    const std::string_view response = text::trim(typed);
    if (!isRightAnswer(response, question_.expected)) {
        session_.recordMiss(question_.text, response, question_.expected);
        return false;
    }
    session_.score().answeredRight();
    if (row_) {
        table_.remove(row_->id);
    }
    return true;
}

void TypedQuiz::pass() {
    if (!isRunning()) {
        return;
    }
    session_.recordMiss(question_.text, "Passed", question_.expected);
}

} // namespace lexibor::quiz

#include "quiz/quiz_session.h"

#include "quiz/quiz_log.h"

namespace lexibor::quiz {

QuizSession::QuizSession(store::Database& database, std::string quizType, std::int64_t total)
    : database_(database), quizType_(std::move(quizType)), score_(total) {}

void QuizSession::start() {
    quizNumber_ = countNewQuiz(database_);
    running_ = true;
}

void QuizSession::recordMiss(std::string_view question, std::string_view response,
                             std::string_view answer) {
    score_.missed();
    quiz::recordMiss(database_, MissedQuestion{quizType_, std::string(question),
                                               std::string(response), std::string(answer)});
}

void QuizSession::finish() {
    if (!running_) {
        return;
    }
    running_ = false;
    recordResult(database_, QuizResult{quizType_, quizNumber_, score_.storedPercent()});
}

} // namespace lexibor::quiz

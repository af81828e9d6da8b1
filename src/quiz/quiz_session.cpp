/*
 * Records each judged answer of a quiz: a history row, a memory review for Russian–English
 * translations and a feedback row for a miss, all under one savepoint with the caller's change,
 * and then updates the score. questionShown starts each answer's timing; finish keeps the result
 * once, after start.
 */
#include "quiz/quiz_session.h"

#include "quiz/quiz_log.h"
#include "text/letters.h"

#include <random>

namespace lexibor::quiz {
namespace {

// The memory keeps translations between Russian and English only.
bool feedsMemory(const AnsweredQuestion& answer) {
    return answer.translation && answer.wordId != 0 &&
           (answer.direction == store::Direction::RussianToEnglish ||
            answer.direction == store::Direction::EnglishToRussian);
}

} // namespace

AnswerKeeping AnswerKeeping::system(double retention) {
    // The draw captures the engine through a shared pointer, so every copy of the function
    // advances one generator instead of repeating a copied sequence.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return {memory::systemClock(),
            [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); },
            retention};
}

QuizSession::QuizSession(store::Database& database, std::string quizType, std::int64_t total,
                         AnswerKeeping keeping)
    : database_(database), quizType_(std::move(quizType)), score_(total),
      keeping_(std::move(keeping)) {}

void QuizSession::start() {
    quizNumber_ = countNewQuiz(database_);
    running_ = true;
}

void QuizSession::questionShown() {
    shownAt_ = keeping_.clock();
}

void QuizSession::recordAnswer(const AnsweredQuestion& answer,
                               const std::function<void()>& alongside) {
    const std::int64_t now = keeping_.clock();
    // Clamped at zero, so a clock that moved back never records a negative time.
    const std::int64_t taken = std::max<std::int64_t>(now - shownAt_, 0);
    store::Savepoint keeping(database_);
    store::AnswerLog(database_).append({answer.wordId, quizType_, answer.direction, answer.label,
                                        answer.right, taken, now / 1000});
    if (feedsMemory(answer)) {
        const auto slowAfter = memory::slowAfterMs(answer.mode, text::letterCount(answer.expected));
        memory::Scheduler(database_, keeping_.retention, keeping_.fuzz)
            .review(answer.wordId, answer.direction,
                    memory::ratingOf(answer.right, taken, slowAfter), memory::dayOf(now));
    }
    if (!answer.right) {
        recordMiss(database_,
                   MissedQuestion{quizType_, answer.question, answer.response, answer.expected});
    }
    if (alongside) {
        alongside();
    }
    keeping.release();
    // The score changes only after the savepoint is released, so a step that throws leaves the
    // score as it was.
    if (answer.right) {
        score_.answeredRight();
    } else {
        score_.missed();
    }
}

void QuizSession::finish() {
    if (!running_) {
        return;
    }
    // Cleared before the result is written, so a second finish, or one after a failed write, keeps
    // nothing more.
    running_ = false;
    recordResult(database_, QuizResult{quizType_, quizNumber_, score_.storedPercent()});
}

} // namespace lexibor::quiz

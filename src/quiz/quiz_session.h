#pragma once

// What every quiz keeps while it runs, whichever way the learner answers: the score, the quiz's
// number, and the entries it leaves in the list's quiz history.

#include "quiz/quiz_score.h"
#include "store/sqlite.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lexibor::quiz {

class QuizSession {
  public:
    // A quiz of a type ("General", "Noun" … "Cardinal", "Ordinal") that runs to `total` questions.
    QuizSession(store::Database& database, std::string quizType, std::int64_t total);

    const std::string& quizType() const { return quizType_; }
    Score& score() { return score_; }
    const Score& score() const { return score_; }
    bool isRunning() const { return running_; }
    std::int64_t quizNumber() const { return quizNumber_; }
    store::Database& database() { return database_; }

    // Counts the quiz in the list's quiz counter, which gives its number.
    void start();
    // Scores a miss and keeps it in the list with the question, the response and the answer.
    void recordMiss(std::string_view question, std::string_view response, std::string_view answer);
    // Ends a running quiz and keeps its result in the list.
    void finish();

  private:
    store::Database& database_;
    std::string quizType_;
    Score score_;
    bool running_ = false;
    std::int64_t quizNumber_ = 0;
};

} // namespace lexibor::quiz

#pragma once

// What every quiz keeps while it runs, whichever way the learner answers: the score, the quiz's
// number, and the entries it leaves in the list: every answer in the answer history, translations
// in the memory of their word, misses in the feedback, the result at the end.

#include "memory/clock.h"
#include "memory/fsrs.h"
#include "memory/scheduler.h"
#include "quiz/quiz_score.h"
#include "store/answer_log.h"
#include "store/sqlite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lexibor::quiz {

// How a quiz keeps its answers: the clock that dates and times them, the draw that fuzzes review
// intervals, and the retention the memory aims at.
struct AnswerKeeping {
    memory::Clock clock;
    memory::RandomDraw fuzz;
    double retention = memory::kDefaultRetention;

    // The system clock and a random generator seeded from the system.
    static AnswerKeeping system(double retention = memory::kDefaultRetention);
};

// One judged answer.
struct AnsweredQuestion {
    std::int64_t wordId = 0; // 0: the question has no word
    store::Direction direction = store::Direction::RussianToEnglish;
    std::string label;        // the form label or word class shown
    bool translation = false; // a word asked for its translation: feeds the word's memory
    memory::AnswerMode mode = memory::AnswerMode::Typed;
    std::string question;
    std::string response; // as typed (trimmed), the chosen text, or "Passed"
    std::string expected;
    bool right = false;
};

class QuizSession {
  public:
    // A quiz of a type ("General", "Noun" … "Cardinal", "Ordinal", "Review") that runs to `total`
    // questions.
    QuizSession(store::Database& database, std::string quizType, std::int64_t total,
                AnswerKeeping keeping = AnswerKeeping::system());

    const std::string& quizType() const { return quizType_; }
    Score& score() { return score_; }
    const Score& score() const { return score_; }
    bool isRunning() const { return running_; }
    std::int64_t quizNumber() const { return quizNumber_; }
    store::Database& database() { return database_; }

    // Counts the quiz in the list's quiz counter, which gives its number.
    void start();
    // The question now shown starts its timing.
    void questionShown();
    // Scores the answer and keeps it in one transaction with `alongside` (the question set's own
    // change): the history row, the memory of a translated word, and the feedback row of a miss.
    void recordAnswer(const AnsweredQuestion& answer, const std::function<void()>& alongside = {});
    // Ends a running quiz and keeps its result in the list.
    void finish();

  private:
    store::Database& database_;
    std::string quizType_;
    Score score_;
    bool running_ = false;
    std::int64_t quizNumber_ = 0;
    AnswerKeeping keeping_;
    std::int64_t shownAt_ = 0;
};

} // namespace lexibor::quiz

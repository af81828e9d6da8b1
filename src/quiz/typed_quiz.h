#pragma once

// The typed-answer quiz without its window: it asks the questions of the question set (or makes
// numeral questions), knows the answer each one expects, judges what the learner typed, and keeps
// the score and the list's quiz history. Every quiz type but the multiple-choice one runs here.

#include "quiz/numeral_question.h"
#include "quiz/question_table.h"
#include "quiz/quiz_options.h"
#include "quiz/quiz_session.h"
#include "quiz/random_draw.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexibor::quiz {

struct TypedQuestion {
    std::string text;                  // the question shown
    std::string label;                 // what is asked: a case, a person, a word class …
    std::string expected;              // the answer it shows, lower case
    std::vector<std::string> accepted; // every answer judged right, `expected` first
};

class TypedQuiz {
  public:
    // A quiz of a type "General", "Noun", "Adjective", "Verb", "Preposition", "Pronoun",
    // "Cardinal" or "Ordinal". The numeral quizzes make their questions from the options; the
    // others ask the question set in Test1.
    TypedQuiz(store::Database& database, std::string quizType, const QuizOptions& options,
              RandomDraw random, AnswerKeeping keeping = AnswerKeeping::system());

    const QuizSession& session() const { return session_; }
    const Score& score() const { return session_.score(); }
    bool isRunning() const { return session_.isRunning(); }
    const TypedQuestion& question() const { return question_; }

    // Counts the quiz in the list and moves to its first question; false when it has none.
    bool start();
    // Moves to the next question; false when the quiz has run its course and its result is kept.
    bool nextQuestion();
    // Judges the learner's text against the expected answer. A right answer is not asked again;
    // a wrong one is kept as a miss with the text as typed (trimmed). Only while running.
    bool judge(std::string_view typed);
    // Gives the question up: a miss with the response "Passed". Only while running.
    void pass();
    // Ends a running quiz early; its result so far is kept.
    void quit() { session_.finish(); }

  private:
    bool asksNumerals() const;
    void recordAnswer(std::string_view response, bool right);
    bool askFromTable();
    void askNumeral();
    void expect(std::vector<std::string> accepted);

    RandomDraw random_;
    NumeralSettings numerals_;
    QuestionTable table_;
    QuizSession session_;
    std::optional<QuestionRow> row_;
    TypedQuestion question_;
};

} // namespace lexibor::quiz

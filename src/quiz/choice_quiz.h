#pragma once

// The multiple-choice vocabulary quiz without its window: it asks the general quiz's question
// set, offers the right translation among wrong ones of the same word class (drawn from the list
// through the scratch table Guess, or from ProGuess for pronouns), judges the choice, and keeps
// the score and the list's quiz history.

#include "quiz/choice_drawing.h"
#include "quiz/question_table.h"
#include "quiz/quiz_options.h"
#include "quiz/quiz_session.h"
#include "quiz/random_draw.h"

#include <optional>
#include <string>
#include <vector>

namespace lexibor::quiz {

struct ChoiceQuestion {
    std::string text;
    Choices choices;
};

enum class ChoiceOutcome { Right, Wrong, Unanswered };

class ChoiceQuiz {
  public:
    // Each question is answered in the other language than it is asked in. The general quiz
    // asks at random; the review ("Review") asks its questions in the order they were set out.
    ChoiceQuiz(store::Database& database, RandomDraw random,
               AnswerKeeping keeping = AnswerKeeping::system(), std::string quizType = "General");

    const QuizSession& session() const { return session_; }
    const Score& score() const { return session_.score(); }
    bool isRunning() const { return session_.isRunning(); }
    const ChoiceQuestion& question() const { return question_; }

    // Counts the quiz in the list and moves to its first question; false when it has none.
    bool start();
    // Moves to the next question, leaving out questions whose word class offers no other
    // choice; false when every question has been answered right and the result is kept.
    bool nextQuestion();
    // Judges the chosen place (nothing: moved on without a choice). A right choice is not asked
    // again; a wrong one is kept as a miss with the chosen text. Only while running.
    ChoiceOutcome judge(std::optional<std::size_t> chosen);
    // Gives the question up: a miss with the response "Passed". Only while running.
    void pass();
    // Ends a running quiz early; its result so far is kept.
    void quit() { session_.finish(); }

  private:
    std::vector<std::string> candidatesFor(const QuestionRow& row);
    void recordAnswer(std::string_view response, bool right);

    store::Database& database_;
    RandomDraw random_;
    QuestionTable table_;
    QuizSession session_;
    std::optional<QuestionRow> row_;
    ChoiceQuestion question_;
};

// The word class whose words offer the wrong choices: "Verb" for every kind of verb (not for
// "Adverb"), otherwise the question's class itself.
std::string choiceClassOf(std::string_view wordType);

} // namespace lexibor::quiz

#pragma once

// Opens the quiz window for the quiz set up on the open list and runs it to its close.

#include "quiz/quiz_options.h"

#include <QString>

namespace lexibor::app {
class Frame;
}

namespace lexibor::store {
class Database;
}

namespace lexibor::quiz {

// How a quiz window closed: before its last question was answered, or after it.
enum class QuizEnd { Stopped, RanToEnd };

// Runs the multiple-choice window or the typed-answer window for the quiz type ("Noun",
// "Cardinal" …), modally over the frame, on the question set in the database.
QuizEnd runQuiz(app::Frame& frame, store::Database& database, const QString& quizType,
                bool multipleChoice, const QuizOptions& options);

} // namespace lexibor::quiz

#pragma once

// Opens the quiz window for the quiz set up on the open list and runs it to its close.

#include "quiz/quiz_options.h"

namespace lexibor::app {
class MainWindow;
}

namespace lexibor::quiz {

// Runs the multiple-choice window or the typed-answer window, modally, for the main window's
// quiz type. A typed quiz that runs to its end marks the list changed, which brings up its
// results afterwards; the multiple-choice quiz does not.
void runQuiz(app::MainWindow& window, bool multipleChoice, const QuizOptions& options);

} // namespace lexibor::quiz

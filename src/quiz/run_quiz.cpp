/*
 * Picks the quiz window and runs it modally over the open list's database.
 */
#include "quiz/run_quiz.h"

#include "app/main_window.h"
#include "quiz/choice_quiz_window.h"
#include "quiz/typed_quiz_window.h"

namespace lexibor::quiz {

void runQuiz(app::MainWindow& window, bool multipleChoice, const QuizOptions& options) {
    app::SharedState& state = window.state();
    store::Database& database = state.list->database();
    if (multipleChoice) {
        ChoiceQuizWindow(window.services(), database, options, &window).exec();
        return;
    }
    TypedQuizWindow typed(window.services(), database, state.quizType, options, &window);
    typed.exec();
    // Only the typed window's outcome is read; the multiple-choice window's is not, so it never
    // marks the list changed.
    if (typed.ranToEnd()) {
        state.changed = true;
    }
}

} // namespace lexibor::quiz

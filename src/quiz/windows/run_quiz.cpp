/*
 * Picks the multiple-choice or the typed-answer window for one quiz, runs it modally over the
 * frame's widget and turns how it closed into a QuizEnd.
 */
#include "quiz/windows/run_quiz.h"

#include "app/frame.h"
#include "quiz/windows/choice_quiz_window.h"
#include "quiz/windows/typed_quiz_window.h"

#include <memory>

namespace lexibor::quiz {

QuizEnd runQuiz(app::Frame& frame, store::Database& database, const QString& quizType,
                bool multipleChoice, const QuizOptions& options) {
    std::unique_ptr<QuizDialog> window;
    if (multipleChoice) {
        window = std::make_unique<ChoiceQuizWindow>(frame.services(), database, quizType, options,
                                                    &frame.widget());
    } else {
        window = std::make_unique<TypedQuizWindow>(frame.services(), database, quizType, options,
                                                   &frame.widget());
    }
    window->exec();
    // The result of exec is not used. ranToEnd, set by endQuiz, tells a finished quiz from one
    // quit, failed or never started, and the window is deleted on return.
    return window->ranToEnd() ? QuizEnd::RanToEnd : QuizEnd::Stopped;
}

} // namespace lexibor::quiz

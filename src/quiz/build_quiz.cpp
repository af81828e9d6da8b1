#include "quiz/build_quiz.h"

#include "app/busy_cursor.h"
#include "app/main_window.h"
#include "app/services.h"
#include "quiz/quiz_round.h"
#include "quiz/results_window.h"
#include "quiz/run_quiz.h"
#include "quiz/stored_options.h"

namespace lexibor::quiz {
namespace {

// The multiple-choice window serves the general quiz when MasTest chooses it; every other quiz
// is typed.
bool asksMultipleChoice(QuizKind kind, const QuizOptions& options) {
    return kind == QuizKind::General && options.choice("MasTest") == 1;
}

void reportFailure(app::MainWindow& window, const QString& title, const std::exception& error) {
    window.services().questions.ask(
        &window, app::MessageRequest{
                     title, "The quiz could not be set up: " + QString::fromUtf8(error.what()),
                     QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok});
}

} // namespace

void buildQuiz(app::MainWindow& window, const QString& commandName) {
    app::SharedState& state = window.state();
    const std::optional<QuizKind> kind = quizKindNamed(commandName.toStdString());
    if (!kind || !state.isListOpen()) {
        return;
    }
    const app::BusyCursor busy;
    const QuizOptions options = readQuizOptions(window.services().settings);
    std::optional<QuizRound> round;
    try {
        round.emplace(*state.list);
    } catch (const std::exception& error) {
        reportFailure(window, commandName, error); // the changes stay pending; no quiz starts
        return;
    }
    state.changed = false;
    state.quizType = QString::fromStdString(quizTypeOf(*kind, options));
    window.closeListWindows();
    window.updateClipboardCommands();
    try {
        if (round->build(*kind, options) > 0 || *kind == QuizKind::Numeral) {
            runQuiz(window, asksMultipleChoice(*kind, options), options);
        }
    } catch (const std::exception& error) {
        reportFailure(window, state.quizType, error);
    }
    round.reset();
    window.commands().restore(window.openCommandState());
    // A quiz that ran to its end has marked the list changed: its results are shown.
    if (state.changed) {
        ResultsWindow::showFor(window);
    } else {
        window.showListEditor();
    }
    state.changed = false;
}

} // namespace lexibor::quiz

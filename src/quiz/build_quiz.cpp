#include "quiz/build_quiz.h"

#include "app/busy_cursor.h"
#include "app/frame.h"
#include "app/list_session.h"
#include "app/services.h"
#include "quiz/quiz_round.h"
#include "quiz/run_quiz.h"

namespace lexibor::quiz {
namespace {

// The multiple-choice window serves the general quiz when MasTest chooses it; every other quiz
// is typed.
bool asksMultipleChoice(QuizKind kind, const QuizOptions& options) {
    return kind == QuizKind::General && options.choice("MasTest") == 1;
}

void reportFailure(app::Frame& frame, const QString& title, const std::exception& error) {
    frame.services().questions.ask(
        &frame.widget(),
        app::MessageRequest{title,
                            "The quiz could not be set up: " + QString::fromUtf8(error.what()),
                            QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok});
}

// Builds the question set and runs the quiz window; a quiz without questions does not run.
QuizEnd runRound(app::Frame& frame, QuizRound& round, QuizKind kind, const QuizOptions& options) {
    const QString quizType = QString::fromStdString(quizTypeOf(kind, options));
    try {
        if (round.build(kind, options) > 0 || kind == QuizKind::Numeral) {
            return runQuiz(frame, frame.session().list().database(), quizType,
                           asksMultipleChoice(kind, options), options);
        }
    } catch (const std::exception& error) {
        reportFailure(frame, quizType, error);
    }
    return QuizEnd::Stopped;
}

} // namespace

void buildQuiz(app::Frame& frame, const QString& commandName) {
    app::ListSession& session = frame.session();
    const std::optional<QuizKind> kind = quizKindNamed(commandName.toStdString());
    if (!kind || !session.isOpen()) {
        return;
    }
    const app::BusyCursor busy;
    const QuizOptions options = session.quizOptions();
    std::optional<QuizRound> round;
    try {
        round.emplace(session.list());
    } catch (const std::exception& error) {
        reportFailure(frame, commandName, error); // the changes stay pending; no quiz starts
        return;
    }
    session.markSaved();
    frame.closeListWindows();
    frame.updateClipboardCommands();
    const QuizEnd end = runRound(frame, *round, *kind, options);
    round.reset();
    frame.restoreOpenCommands();
    // A typed quiz that ran to its end shows its results; the multiple-choice quiz does not.
    if (end == QuizEnd::RanToEnd && !asksMultipleChoice(*kind, options)) {
        frame.showResults();
    } else {
        frame.showListEditor();
    }
}

} // namespace lexibor::quiz

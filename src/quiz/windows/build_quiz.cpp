#include "quiz/windows/build_quiz.h"

#include "app/busy_cursor.h"
#include "app/failure_message.h"
#include "app/frame.h"
#include "app/list_session.h"
#include "app/services.h"
#include "memory/clock.h"
#include "memory/review_plan.h"
#include "notice/notice_box.h"
#include "quiz/quiz_round.h"
#include "quiz/review_options.h"
#include "quiz/windows/run_quiz.h"

#include <functional>

namespace lexibor::quiz {
namespace {

const QString reviewTitle = "Review Due Words";

// The multiple-choice window serves the general quiz and the review when MasTest chooses it;
// every other quiz is typed.
bool asksMultipleChoice(const QString& quizType, const QuizOptions& options) {
    return (quizType == "General" || quizType == "Review") && options.choice("MasTest") == 1;
}

void reportFailure(app::Frame& frame, const QString& title, const std::exception& error) {
    app::reportListFailure(frame, &frame.widget(), title,
                           "The quiz on " + frame.session().name() + " could not be set up.",
                           QString::fromUtf8(error.what()));
}

// Says why a quiz did not start: the list holds nothing it can ask.
void reportNothingToAsk(app::Frame& frame, const QString& quizType) {
    frame.notices().show(notice::Notice{
        "Nothing to Ask",
        "The " + quizType + " quiz has nothing to ask in " + frame.session().name() +
            ": it asks only the words of its kind whose forms are filled in, in the forms its "
            "settings choose.",
        notice::NoticeIcon::Information, "", 0});
}

// Builds the question set with `build` and runs the quiz window; a quiz without questions does
// not run, unless it makes its questions itself, and says so.
using SetBuilder = std::function<std::int64_t(QuizRound&)>;

QuizEnd runRound(app::Frame& frame, QuizRound& round, const QString& quizType,
                 const QuizOptions& options, const SetBuilder& build, bool needsNoSet) {
    try {
        if (build(round) > 0 || needsNoSet) {
            return runQuiz(frame, frame.session().list().database(), quizType,
                           asksMultipleChoice(quizType, options), options);
        }
        reportNothingToAsk(frame, quizType);
    } catch (const std::exception& error) {
        reportFailure(frame, quizType, error);
    }
    return QuizEnd::Stopped;
}

// A quiz round on the open list: its pending changes saved, the list's windows closed, the quiz
// run, and then the results of a typed quiz that ran to its end, or the list editor.
void runQuizRound(app::Frame& frame, const QString& quizType, const QuizOptions& options,
                  const SetBuilder& build, bool needsNoSet = false) {
    app::ListSession& session = frame.session();
    std::optional<QuizRound> round;
    try {
        round.emplace(session.list());
    } catch (const std::exception& error) {
        reportFailure(frame, quizType, error); // the changes stay pending; no quiz starts
        return;
    }
    session.markSaved();
    frame.closeListWindows();
    frame.updateClipboardCommands();
    const QuizEnd end = runRound(frame, *round, quizType, options, build, needsNoSet);
    round.reset();
    session.announceQuizEnded();
    frame.restoreOpenCommands();
    if (end == QuizEnd::RanToEnd && !asksMultipleChoice(quizType, options)) {
        frame.showResults();
    } else {
        frame.showListEditor();
    }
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
    runQuizRound(
        frame, QString::fromStdString(quizTypeOf(*kind, options)), options,
        [&](QuizRound& round) { return round.build(*kind, options); }, *kind == QuizKind::Numeral);
}

void reviewDueWords(app::Frame& frame, const memory::Clock& clock) {
    app::ListSession& session = frame.session();
    if (!session.isOpen()) {
        return;
    }
    const app::BusyCursor busy;
    const QuizOptions options = session.quizOptions();
    memory::ReviewPlan plan;
    try {
        plan = memory::planReview(session.list().database(),
                                  memory::Fsrs(desiredRetention(options)), memory::dayOf(clock()),
                                  reviewDirection(options), newWordsPerDay(options));
    } catch (const std::exception& error) {
        reportFailure(frame, reviewTitle, error);
        return;
    }
    if (plan.items.empty()) {
        frame.notices().show(notice::Notice{reviewTitle,
                                            QString::fromStdString(memory::nothingDueMessage(plan)),
                                            notice::NoticeIcon::Information, "", 0});
        return;
    }
    runQuizRound(frame, "Review", options,
                 [&plan](QuizRound& round) { return round.buildReview(plan); });
}

} // namespace lexibor::quiz

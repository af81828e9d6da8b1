#include "quiz/windows/quiz_dialog.h"

#include "app/busy_cursor.h"
#include "app/failure_message.h"
#include "app/services.h"
#include "quiz/spoken_russian.h"
#include "store/sqlite.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

// The marks live in a static library, whose resources must be registered by hand.
static void registerMarkResources() {
    Q_INIT_RESOURCE(quiz_marks);
}

namespace lexibor::quiz {
namespace {

constexpr int markSize = 48;

// Keeps every key and click from the window it was meant for while it is installed.
class InputDropper : public QObject {
  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

// Keys pressed and clicks made while the answer was shown were meant for that answer: left to
// run, the Enter that a learner presses to move on would answer the next question unseen.
void dropInputOfThePause() {
    InputDropper dropper;
    qApp->installEventFilter(&dropper);
    QApplication::processEvents();
    qApp->removeEventFilter(&dropper);
}

} // namespace

QuizDialog::QuizDialog(app::Services& services, const store::Database& list,
                       std::chrono::milliseconds pause, bool speaksAnswers, QWidget* parent)
    : QDialog(parent), services_(services), pause_(pause), speaksAnswers_(speaksAnswers),
      listName_(QString::fromStdString(list.path().stem().string())) {
    registerMarkResources();
    setModal(true);
    setupButtons();
    setupSpeakButton();
    setupMarks();
    // The window opens on Start, so the keyboard has somewhere to go before the first question.
    buttons_[0]->setFocus();
}

void QuizDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only before the start: the Enter that answers the last question reaches here too, once the
    // answer box has passed it on.
    if (enter && !isRunning() && !ranToEnd_ && event->modifiers() == Qt::NoModifier) {
        pressStartOrNext();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QuizDialog::setupButtons() {
    const std::array<std::pair<const char*, const char*>, 3> captions{
        {{"&Start", "Next Question"}, {"&Pass", "Skips Question"}, {"&Quit", "Quit Quiz"}}};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = new QPushButton(captions[i].first, this);
        buttons_[i]->setObjectName("cmdPass" + QString::number(i));
        buttons_[i]->setToolTip(captions[i].second);
        // Enter belongs to the quiz's own answer, never to whichever button has the focus.
        buttons_[i]->setAutoDefault(false);
    }
    // Nothing can be passed before the quiz has started.
    buttons_[1]->setEnabled(false);
    connect(buttons_[0], &QPushButton::clicked, this, &QuizDialog::pressStartOrNext);
    connect(buttons_[1], &QPushButton::clicked, this, &QuizDialog::pressPass);
    connect(buttons_[2], &QPushButton::clicked, this, &QuizDialog::reject);
}

// Off until a question is judged; off for good, saying what to install, without a voice.
void QuizDialog::setupSpeakButton() {
    speak_ = new QPushButton("Spea&k", this);
    speak_->setObjectName("cmdSpeak");
    speak_->setAutoDefault(false);
    speak_->setEnabled(false);
    const QString unavailable = services_.speech.unavailableReason();
    speak_->setToolTip(unavailable.isEmpty() ? "Say the Russian of the last question (F5)"
                                             : unavailable);
    connect(speak_, &QPushButton::clicked, this, &QuizDialog::speakJudged);
    new QShortcut(QKeySequence(Qt::Key_F5), this, this, &QuizDialog::speakJudged);
}

void QuizDialog::judged(std::string_view question, std::string_view answer) {
    judgedRussian_ = QString::fromStdString(spokenRussian(question, answer));
    speak_->setEnabled(!judgedRussian_.isEmpty() && services_.speech.unavailableReason().isEmpty());
    if (speaksAnswers_) {
        speakJudged();
    }
}

void QuizDialog::speakJudged() {
    if (speak_->isEnabled()) {
        services_.speech.speak(judgedRussian_);
    }
}

void QuizDialog::setupMarks() {
    markPlace_ = new QWidget(this);
    auto* place = new QGridLayout(markPlace_);
    place->setContentsMargins(0, 0, 0, 0);
    const std::array<const char*, 2> pictures{":/quiz/right.svg", ":/quiz/wrong.svg"};
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        marks_[i] = new QLabel(markPlace_);
        marks_[i]->setObjectName("imgRes" + QString::number(i));
        marks_[i]->setPixmap(QIcon(pictures[i]).pixmap(markSize, markSize));
        marks_[i]->setFixedSize(markSize, markSize);
        marks_[i]->hide();
        place->addWidget(marks_[i], 0, 0);
    }
    markPlace_->setFixedSize(markSize, markSize);
}

QLayout* QuizDialog::buttonRow() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons_) {
        row->addWidget(button);
    }
    row->addWidget(speak_);
    return row;
}

QWidget* QuizDialog::marks() {
    return markPlace_;
}

void QuizDialog::showMark(bool right) {
    marks_[right ? 0 : 1]->show();
}

void QuizDialog::hideMarks() {
    for (QLabel* mark : marks_) {
        mark->hide();
    }
}

void QuizDialog::pauseShowingTheAnswer() {
    // The pause blocks the thread, so the window is brought up to date before it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
    services_.pauses.pause(pause_);
    dropInputOfThePause();
}

void QuizDialog::endQuiz() {
    ranToEnd_ = true;
    accept();
}

void QuizDialog::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        app::reportFailure(services_.questions, this, windowTitle(),
                           "The quiz on " + listName_ + " cannot go on.", error);
        QDialog::reject();
    }
}

void QuizDialog::pressStartOrNext() {
    const app::BusyCursor busy;
    guarded([this] { startOrNext(); });
    if (isRunning()) {
        buttons_[0]->setText("&Next");
        buttons_[1]->setEnabled(true);
    }
}

void QuizDialog::pressPass() {
    if (!isRunning()) {
        return;
    }
    const app::BusyCursor busy;
    guarded([this] { passQuestion(); });
}

int QuizDialog::exec() {
    const app::NormalCursor pointer;
    return QDialog::exec();
}

void QuizDialog::reject() {
    if (isRunning()) {
        const app::MessageRequest question{
            "End Quiz", "You haven't finished the test.\nAre you sure that you want to quit?",
            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
        if (services_.questions.ask(this, question) != QMessageBox::Yes) {
            return;
        }
        guarded([this] { quitRunningQuiz(); });
    }
    QDialog::reject();
}

} // namespace lexibor::quiz

/*
 * Runs a multiple-choice quiz in a dialog. A ChoiceQuiz holds the questions and judges answers,
 * while the window shows each question's texts on a fixed column of radio buttons. Key presses,
 * double-clicks and the Next button all become calls on the quiz. startOrNext either starts the
 * quiz or judges the checked choice; judge and passQuestion report the answer to the base dialog,
 * colour the right choice after a miss, pause, and call moveOn. moveOn clears the buttons and then
 * shows the next question or ends the quiz. The buttons are built once and reused, so clearChoices
 * must reset them before each question.
 */
#include "quiz/windows/choice_quiz_window.h"

#include "quiz/review_options.h"

#include "app/busy_cursor.h"
#include "app/fonts.h"
#include "app/services.h"
#include "help/manual.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lexibor::quiz {
namespace {

// Passed to QuizDialog in the constructor as this window's pause length: 1400 ms.
constexpr std::chrono::milliseconds choicePause{1400};

} // namespace

// Pure blue. showRightChoice paints it into both the WindowText and ButtonText roles, and
// clearChoices drops it again by resetting the palette.
const QColor ChoiceQuizWindow::rightChoiceColour{0, 0, 255};

// The quiz draws its random numbers through a lambda that holds the services' random source by
// reference, so that source must outlive the window. The answer keeping is built from the desired
// retention in the options, and SpeakAns becomes the base dialog's speaking flag.
ChoiceQuizWindow::ChoiceQuizWindow(app::Services& services, store::Database& database,
                                   const QString& quizType, const QuizOptions& options,
                                   QWidget* parent)
    : QuizDialog(services, database, choicePause, options.isOn("SpeakAns"), parent),
      quiz_(
          database, [&random = services.random] { return random.next(); },
          AnswerKeeping::system(desiredRetention(options)), quizType.toStdString()) {
    setObjectName("frmQuiz");
    setWindowTitle(quizType + " Quiz");
    setProperty("helpContext", help::context::multipleChoiceQuiz);
    setupControls();
}

void ChoiceQuizWindow::setupControls() {
    question_ = new QLabel(this);
    question_->setObjectName("lblTest0");
    question_->setFont(app::serifFont(20));
    question_->setWordWrap(true);
    score_ = new QLabel(this);
    score_->setObjectName("lblTest1");
    // Reserves three text lines, so a score of up to that many lines fits without growing the
    // label.
    score_->setMinimumHeight(3 * score_->fontMetrics().lineSpacing());

    auto* choiceColumn = new QVBoxLayout;
    group_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        choices_[i] = new QRadioButton(this);
        choices_[i]->setObjectName("optGuess" + QString::number(i));
        choices_[i]->setFont(app::serifFont(15));
        choices_[i]->hide();
        // Hidden choices keep their place, so the window does not jump between questions.
        QSizePolicy keepPlace = choices_[i]->sizePolicy();
        keepPlace.setRetainSizeWhenHidden(true);
        choices_[i]->setSizePolicy(keepPlace);
        choices_[i]->installEventFilter(this);
        // Each button's id equals its place, so checkedId maps straight back to an index into
        // choices_ and into the question's choice texts.
        group_->addButton(choices_[i], static_cast<int>(i));
        choiceColumn->addWidget(choices_[i]);
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(question_, 0, 0);
    layout->addWidget(marks(), 0, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(choiceColumn, 1, 0, 1, 2);
    layout->addWidget(score_, 2, 0, 1, 2);
    layout->addLayout(buttonRow(), 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowMinimumHeight(0, 40);
    // The width is fixed at 480 pixels. The height comes from the layout's hint, and it counts the
    // hidden choices because they keep their size.
    resize(480, sizeHint().height());
    // Every child sends its events here, so answerByKey sees keys whichever widget has the focus.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

// While a question is shown, the arrow keys and 1 to 4 choose, and Enter judges and goes on.
bool ChoiceQuizWindow::answerByKey(const QKeyEvent& key) {
    // Nothing is handled before the quiz runs, and Alt or Ctrl combinations are left to the base
    // class.
    if (!quiz_.isRunning() || key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
        return false;
    }
    // The number of this question's choices, which can be fewer than the buttons.
    const int shown = static_cast<int>(quiz_.question().choices.texts.size());
    // When nothing is checked, the focused choice is the starting point; with neither, chosen is
    // -1.
    const int chosen = group_->checkedId() >= 0 ? group_->checkedId() : focusedPlace();
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressStartOrNext();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        // Steps back with wrap-around: with 4 shown and chosen 0, (0+4-1)%4 = 3. With nothing
        // chosen, it goes to the last choice.
        choose(chosen < 0 ? shown - 1 : (chosen + shown - 1) % shown);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        // Steps forward with wrap-around: chosen 3 of 4 gives 0. With nothing chosen, it goes to
        // the first choice.
        choose(chosen < 0 ? 0 : (chosen + 1) % shown);
        return true;
    default:
        break;
    }
    // Qt's codes for keys 1 to 9 are consecutive, so key 3 gives 2, the third place. Key 0 gives
    // -1, and keys past the shown count fall through.
    const int number = key.key() - Qt::Key_1;
    if (number >= 0 && number < shown) {
        choose(number);
        return true;
    }
    return false;
}

void ChoiceQuizWindow::keyPressEvent(QKeyEvent* event) {
    if (!answerByKey(*event)) {
        QuizDialog::keyPressEvent(event);
    }
}

// The place of the choice that has the focus, or -1.
int ChoiceQuizWindow::focusedPlace() const {
    const auto found = std::ranges::find(choices_, QApplication::focusWidget());
    return found == choices_.end() ? -1 : static_cast<int>(found - choices_.begin());
}

// A negative place is ignored. Any other place must be below the number of buttons, and callers
// keep it under the shown count.
void ChoiceQuizWindow::choose(int place) {
    if (place < 0) {
        return;
    }
    QRadioButton* choice = choices_[static_cast<std::size_t>(place)];
    choice->setChecked(true);
    choice->setFocus(Qt::TabFocusReason);
}

// Keys from any child go through answerByKey first. A left double-click on a choice while the quiz
// runs checks that choice and judges it at once, under a busy cursor and inside the base dialog's
// guarded call. The event is consumed, and everything else goes to the base filter.
bool ChoiceQuizWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && answerByKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && quiz_.isRunning()) {
        // watched is compared by pointer with the buttons; a double-click on any other child finds
        // nothing and falls through.
        const auto found = std::ranges::find(choices_, watched);
        if (found != choices_.end()) {
            (*found)->setChecked(true);
            const app::BusyCursor busy;
            guarded([this, place = found - choices_.begin()] {
                judge(static_cast<std::size_t>(place));
            });
            return true;
        }
    }
    return QuizDialog::eventFilter(watched, event);
}

// One entry point both starts and advances the quiz. Before it runs, a failed start means no
// question could be offered, so the notice is shown and the quiz ends.
void ChoiceQuizWindow::startOrNext() {
    if (!quiz_.isRunning()) {
        if (quiz_.start()) {
            showQuestion();
            return;
        }
        sayNothingCouldBeOffered();
        endQuiz();
        return;
    }
    // With nothing checked, chosenPlace gives nullopt, and the quiz judges that as it decides.
    judge(chosenPlace());
}

// Every question was left out for want of wrong choices: without a word the window would
// close as if the quiz had been answered.
void ChoiceQuizWindow::sayNothingCouldBeOffered() {
    services().questions.ask(
        this, app::MessageRequest{windowTitle(),
                                  "No question could be offered as a multiple choice: each word "
                                  "needs at least one other word of its class in " +
                                      listName() +
                                      " to draw its wrong choices from.\n\nAdd more words of "
                                      "each class, or choose Fill in the Blank in the quiz "
                                      "settings.",
                                  QMessageBox::Information});
}

// The quiz judges first, and only then are the question and right choice read from it. This works
// because quiz_.question() still names the judged question until moveOn calls nextQuestion. An
// Unanswered outcome shows neither a mark nor the blue.
void ChoiceQuizWindow::judge(std::optional<std::size_t> chosen) {
    const ChoiceOutcome outcome = quiz_.judge(chosen);
    judged(quiz_.question().text, rightChoice());
    switch (outcome) {
    case ChoiceOutcome::Right:
        showMark(true);
        break;
    case ChoiceOutcome::Wrong:
        showMark(false);
        showRightChoice();
        break;
    case ChoiceOutcome::Unanswered:
        break;
    }
    pauseShowingTheAnswer();
    moveOn();
}

// A pass shows the right choice in blue but no mark.
void ChoiceQuizWindow::passQuestion() {
    quiz_.pass();
    judged(quiz_.question().text, rightChoice());
    showRightChoice();
    pauseShowingTheAnswer();
    moveOn();
}

// The view points into the quiz's current question, so it holds only until the question changes.
// An out-of-range right index gives an empty view.
std::string_view ChoiceQuizWindow::rightChoice() const {
    const Choices& choices = quiz_.question().choices;
    return choices.right < choices.texts.size() ? std::string_view(choices.texts[choices.right])
                                                : std::string_view();
}

void ChoiceQuizWindow::showRightChoice() {
    QRadioButton* right = choices_[quiz_.question().choices.right];
    QPalette blue = right->palette();
    blue.setColor(QPalette::WindowText, rightChoiceColour);
    blue.setColor(QPalette::ButtonText, rightChoiceColour);
    right->setPalette(blue);
}

// Marks and choices are cleared first, so nothing of the last question stays on screen.
void ChoiceQuizWindow::moveOn() {
    hideMarks();
    clearChoices();
    quiz_.nextQuestion() ? showQuestion() : endQuiz();
}

void ChoiceQuizWindow::clearChoices() {
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted for the
    // loop and restored afterwards.
    group_->setExclusive(false);
    for (QRadioButton* choice : choices_) {
        choice->setChecked(false);
        choice->setText({});
        // The empty palette drops a right choice's blue.
        choice->setPalette({});
        choice->hide();
    }
    group_->setExclusive(true);
}

// Only as many buttons as the question has texts are filled and shown; the rest stay hidden from
// clearChoices.
void ChoiceQuizWindow::showQuestion() {
    question_->setText(QString::fromStdString(quiz_.question().text));
    score_->setText(QString::fromStdString(quiz_.score().text()));
    const std::vector<std::string>& texts = quiz_.question().choices.texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        choices_[i]->setText(QString::fromStdString(texts[i]));
        choices_[i]->show();
    }
}

std::optional<std::size_t> ChoiceQuizWindow::chosenPlace() const {
    const int checked = group_->checkedId();
    if (checked < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(checked);
}

} // namespace lexibor::quiz

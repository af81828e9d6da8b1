/*
 * Runs the typed-answer quiz on top of QuizDialog. A TypedQuiz holds the questions and the score,
 * while this window shows each question, takes the answer from a line box and hands judging,
 * passing and quitting to the quiz. Start, Next, Pass and Enter in the box reach startOrNext or
 * passQuestion through the base class. These judge, show the mark or the expected answer, pause,
 * then moveOn to the next question or endQuiz. The answer box switches Latin keys to Russian per
 * question and ignores right-button clicks through this window's event filter.
 */
#include "quiz/windows/typed_quiz_window.h"

#include "quiz/review_options.h"

#include "app/fonts.h"
#include "app/russian_box.h"
#include "app/services.h"
#include "help/manual.h"
#include "quiz/spoken_russian.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace lexibor::quiz {
namespace {

// Handed to QuizDialog as the pause after each judged or passed question.
constexpr std::chrono::milliseconds typedPause{2000};

// Any right-button press, release or double-click, and every context-menu request, including one
// made from the keyboard.
bool isRightButtonEvent(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent*>(event)->button() == Qt::RightButton;
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

// "Noun" gives "Noun Declension Quiz", "Verb" gives "Verb Conjugation Quiz", and any other type
// such as "Cardinal" gives "Cardinal Quiz".
QString typedQuizCaption(const QString& quizType) {
    if (quizType == "Noun" || quizType == "Adjective") {
        return quizType + " Declension Quiz";
    }
    if (quizType == "Verb") {
        return "Verb Conjugation Quiz";
    }
    return quizType + " Quiz";
}

// The quiz draws its random numbers through services.random, which is held by reference, so the
// services must outlive the window. The option "SpeakAns" decides whether answers are spoken when
// judged.
TypedQuizWindow::TypedQuizWindow(app::Services& services, store::Database& database,
                                 const QString& quizType, const QuizOptions& options,
                                 QWidget* parent)
    : QuizDialog(services, database, typedPause, options.isOn("SpeakAns"), parent),
      quiz_(
          database, quizType.toStdString(), options,
          [&random = services.random] { return random.next(); },
          AnswerKeeping::system(desiredRetention(options))) {
    setObjectName("frmQuiz1");
    setWindowTitle(typedQuizCaption(quizType));
    setProperty("helpContext", help::context::typedQuiz);
    setupControls();
}

void TypedQuizWindow::setupControls() {
    question_ = new QLabel(this);
    question_->setObjectName("lblTest0");
    question_->setFont(app::serifFont(20));
    question_->setWordWrap(true);
    asked_ = new QLabel(this);
    asked_->setObjectName("lblTest1");
    QFont labelFont = asked_->font();
    labelFont.setPointSize(labelFont.pointSize() + 2);
    labelFont.setItalic(true);
    asked_->setFont(labelFont);
    score_ = new QLabel(this);
    score_->setObjectName("lblTest2");
    // The score keeps room for three lines, so the layout does not jump as its text changes.
    score_->setMinimumHeight(3 * score_->fontMetrics().lineSpacing());
    answer_ = new QLineEdit(this);
    answer_->setObjectName("txtResp");
    answer_->setFont(app::serifFont(16));
    answer_->setMaxLength(longestAnswer);
    // The box has no context menu: a right-button press does nothing in it.
    answer_->installEventFilter(this);
    app::RussianBox::adopt(answer_, services().settings);
    // Enter in the box goes the same way as the Start / Next button.
    connect(answer_, &QLineEdit::returnPressed, this, &TypedQuizWindow::pressStartOrNext);

    auto* layout = new QGridLayout(this);
    layout->addWidget(question_, 0, 0);
    layout->addWidget(marks(), 0, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(asked_, 1, 0);
    layout->addWidget(answer_, 2, 0, 1, 2);
    layout->addWidget(score_, 3, 0, 1, 2);
    layout->addLayout(buttonRow(), 4, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowMinimumHeight(0, 40);
    // The width is fixed at 480; the height comes from the layout.
    resize(480, sizeHint().height());
}

// Swallows right-button events only for the answer box; everything else goes on to the base
// filter.
bool TypedQuizWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == answer_ && isRightButtonEvent(event)) {
        return true;
    }
    return QuizDialog::eventFilter(watched, event);
}

void TypedQuizWindow::startOrNext() {
    if (!quiz_.isRunning()) {
        // If start() returns false, the window closes through endQuiz without showing any
        // question.
        quiz_.start() ? showQuestion() : endQuiz();
        return;
    }
    // The typed text is judged first; the speaking, mark and expected answer then come from the
    // question just judged.
    const bool right = quiz_.judge(answer_->text().toStdString());
    judged(quiz_.question().text, quiz_.question().expected);
    showMark(right);
    if (!right) {
        // After a miss the learner's text is replaced by the expected answer for the pause.
        answer_->setText(QString::fromStdString(quiz_.question().expected));
    }
    pauseShowingTheAnswer();
    moveOn();
}

void TypedQuizWindow::passQuestion() {
    quiz_.pass();
    judged(quiz_.question().text, quiz_.question().expected);
    // A passed question shows its expected answer but no mark.
    answer_->setText(QString::fromStdString(quiz_.question().expected));
    pauseShowingTheAnswer();
    moveOn();
}

// The box and marks are cleared before the next question is shown. When nextQuestion() returns
// false the quiz ends, and ranToEnd becomes true.
void TypedQuizWindow::moveOn() {
    answer_->clear();
    hideMarks();
    quiz_.nextQuestion() ? showQuestion() : endQuiz();
}

void TypedQuizWindow::showQuestion() {
    question_->setText(QString::fromStdString(quiz_.question().text));
    asked_->setText(QString::fromStdString(quiz_.question().label));
    // Latin keys type Russian only where the answer is Russian.
    app::RussianBox::setRussian(answer_, isRussian(quiz_.question().expected));
    score_->setText(QString::fromStdString(quiz_.score().text()));
    // The focus returns to the box so the next answer can be typed at once.
    answer_->setFocus();
}

} // namespace lexibor::quiz

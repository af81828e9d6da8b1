#pragma once

// frmQuiz1: the typed-answer quiz. It shows the question, what is asked and the score, takes the
// learner's answer in a box, marks it, shows the expected answer after a miss, and pauses two
// seconds before the next question. Every quiz type but the multiple-choice one runs here.

#include "quiz/typed_quiz.h"
#include "quiz/windows/quiz_dialog.h"

class QLabel;
class QLineEdit;

namespace lexibor::store {
class Database;
}

namespace lexibor::quiz {

// The caption of a quiz type's window: "Noun Declension Quiz", "Verb Conjugation Quiz",
// "Cardinal Quiz" …
QString typedQuizCaption(const QString& quizType);

class TypedQuizWindow : public QuizDialog {
    Q_OBJECT

  public:
    // The answer box takes no more than the longest answer a list holds.
    static constexpr int longestAnswer = 50;

    TypedQuizWindow(app::Services& services, store::Database& database, const QString& quizType,
                    const QuizOptions& options, QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setupControls();
    bool isRunning() const override { return quiz_.isRunning(); }
    void startOrNext() override;
    void passQuestion() override;
    void quitRunningQuiz() override { quiz_.quit(); }
    void moveOn();
    void showQuestion();

    TypedQuiz quiz_;
    QLabel* question_ = nullptr;
    QLabel* asked_ = nullptr;
    QLabel* score_ = nullptr;
    QLineEdit* answer_ = nullptr;
};

} // namespace lexibor::quiz

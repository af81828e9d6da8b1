#pragma once

// What both quiz windows share: the buttons Start (then Next), Pass and Quit, the marks for a
// right and a wrong answer, the pause after each judged answer with the window kept painted, the
// question before a running quiz is quit by any way of closing the window, and the Russian of the
// last judged question, spoken by the button Speak (F5) and, with "Speak answers", at judging.

#include <QDialog>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <string_view>

class QLabel;
class QLayout;
class QPushButton;

namespace lexibor::app {
struct Services;
}
namespace lexibor::store {
class Database;
}

namespace lexibor::quiz {

class QuizDialog : public QDialog {
    Q_OBJECT

  public:
    // True when the quiz ran to its end, false when it was quit or never started.
    bool ranToEnd() const { return ranToEnd_; }

    // Quiz windows open while a command keeps the busy pointer; the learner uses the normal one.
    int exec() override;
    // Escape, the window's close box and Quit all come here.
    void reject() override;

  protected:
    // Enter before the first question starts the quiz, as Start does.
    void keyPressEvent(QKeyEvent* event) override;

    // `list` is the list the quiz records its answers in; `speaksAnswers` says the Russian of
    // each question once it is judged.
    QuizDialog(app::Services& services, const store::Database& list,
               std::chrono::milliseconds pause, bool speaksAnswers, QWidget* parent);

    app::Services& services() { return services_; }
    // The name of the list the quiz asks, as the learner knows it.
    const QString& listName() const { return listName_; }
    // The buttons cmdPass0 (Start / Next), cmdPass1 (Pass), cmdPass2 (Quit) and cmdSpeak, in a
    // row.
    QLayout* buttonRow();
    // The two marks imgRes0 (right) and imgRes1 (wrong), one above the other in one place.
    QWidget* marks();

    // A question was judged (or passed): its Russian is what Speak says from now on, and is said
    // at once with "Speak answers".
    void judged(std::string_view question, std::string_view answer);
    void showMark(bool right);
    void hideMarks();
    // Shows everything changed so far, then waits the quiz's pause; what the learner typed or
    // clicked meanwhile is dropped.
    void pauseShowingTheAnswer();
    // Closes the window after the quiz's last question.
    void endQuiz();
    // Runs a step of the quiz; a failure of the list is reported and closes the window.
    void guarded(const std::function<void()>& step);
    // What the Start / Next button does, also for Enter in an answer box.
    void pressStartOrNext();

    virtual bool isRunning() const = 0;
    // Start while not running, Next afterwards.
    virtual void startOrNext() = 0;
    virtual void passQuestion() = 0;
    virtual void quitRunningQuiz() = 0;

  private:
    void setupButtons();
    void setupSpeakButton();
    void setupMarks();
    void pressPass();
    void speakJudged();

    app::Services& services_;
    std::chrono::milliseconds pause_;
    bool speaksAnswers_;
    std::array<QPushButton*, 3> buttons_{};
    QPushButton* speak_ = nullptr;
    QString judgedRussian_;
    std::array<QLabel*, 2> marks_{};
    QWidget* markPlace_ = nullptr;
    QString listName_;
    bool ranToEnd_ = false;
};

} // namespace lexibor::quiz

#pragma once

// frmQuiz: the multiple-choice vocabulary quiz. It shows the question with up to four choices,
// marks the chosen one (Next, or a double-click on a choice), shows the right choice in blue after
// a miss, and pauses 1.4 seconds before the next question.

#include "quiz/choice_quiz.h"
#include "quiz/windows/quiz_dialog.h"

#include <array>
#include <optional>
#include <string_view>

class QButtonGroup;
class QKeyEvent;
class QLabel;
class QRadioButton;

namespace lexibor::store {
class Database;
}

namespace lexibor::quiz {

class ChoiceQuizWindow : public QuizDialog {
    Q_OBJECT

  public:
    ChoiceQuizWindow(app::Services& services, store::Database& database, const QString& quizType,
                     const QuizOptions& options, QWidget* parent = nullptr);

    // The colour of the right choice after a miss.
    static const QColor rightChoiceColour;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void setupControls();
    bool answerByKey(const QKeyEvent& key);
    void choose(int place);
    int focusedPlace() const;
    bool isRunning() const override { return quiz_.isRunning(); }
    void startOrNext() override;
    void passQuestion() override;
    void quitRunningQuiz() override { quiz_.quit(); }
    void judge(std::optional<std::size_t> chosen);
    void showRightChoice();
    std::string_view rightChoice() const;
    void moveOn();
    void showQuestion();
    void sayNothingCouldBeOffered();
    void clearChoices();
    std::optional<std::size_t> chosenPlace() const;

    ChoiceQuiz quiz_;
    QLabel* question_ = nullptr;
    QLabel* score_ = nullptr;
    QButtonGroup* group_ = nullptr;
    std::array<QRadioButton*, mostChoices> choices_{};
};

} // namespace lexibor::quiz

#pragma once

// Stands in for the quiz windows: a modal dialog that lists the questions of the quiz set up in
// Test1, under the quiz window's name and caption.

#include <QDialog>

#include <string_view>

namespace lexibor::store {
class Database;
}

namespace lexibor::quiz {

class QuestionListDialog : public QDialog {
    Q_OBJECT

  public:
    // `windowName` is frmQuiz (multiple choice) or frmQuiz1 (typed answers).
    QuestionListDialog(const QString& windowName, const QString& quizType,
                       const store::Database& database, QWidget* parent = nullptr);

    // How many questions are listed at most.
    static constexpr int shownQuestions = 500;
};

} // namespace lexibor::quiz

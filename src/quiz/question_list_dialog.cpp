/*
 * Builds a modal dialog that lists the question set held in Test1. It shows a caption made from
 * the quiz type and a question count. Below them comes a read-only table of at most shownQuestions
 * rows, in insertion order. The numeral quizzes keep no question set, so for them the dialog shows
 * only a note.
 */
#include "quiz/question_list_dialog.h"

#include "store/sqlite.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexibor::quiz {
namespace {

// "Noun" gives "Noun Declension Quiz", "Verb" gives "Verb Conjugation Quiz", and "Preposition"
// gives "Preposition Quiz".
QString captionFor(const QString& quizType) {
    if (quizType == "Noun" || quizType == "Adjective") {
        return quizType + " Declension Quiz";
    }
    if (quizType == "Verb") {
        return "Verb Conjugation Quiz";
    }
    return quizType + " Quiz";
}

bool asksNumbers(const QString& quizType) {
    return quizType == "Cardinal" || quizType == "Ordinal";
}

QTableWidget* questionTable(const store::Database& database, int rows) {
    // The columns are whatever Test1 holds, so the headers follow the layout createTest1 made,
    // Word_ID and Direction included.
    store::Statement questions = database.prepare("SELECT * FROM Test1 ORDER BY rowid LIMIT ?1");
    questions.bind(1, std::int64_t{rows});
    // The table is made without a parent; adding it to the dialog's layout gives it one, so Qt
    // then deletes it with the dialog.
    auto* table = new QTableWidget(0, questions.columnCount());
    QStringList headers;
    for (int column = 0; column < questions.columnCount(); ++column) {
        headers << QString::fromStdString(questions.columnName(column));
    }
    table->setHorizontalHeaderLabels(headers);
    while (questions.step()) {
        const int row = table->rowCount();
        table->insertRow(row);
        for (int column = 0; column < questions.columnCount(); ++column) {
            // Every value is shown as text, whatever its column type.
            table->setItem(row, column,
                           new QTableWidgetItem(QString::fromStdString(questions.text(column))));
        }
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->resizeColumnsToContents();
    return table;
}

} // namespace

QuestionListDialog::QuestionListDialog(const QString& windowName, const QString& quizType,
                                       const store::Database& database, QWidget* parent)
    : QDialog(parent) {
    setObjectName(windowName);
    setWindowTitle(captionFor(quizType));
    auto* layout = new QVBoxLayout(this);
    if (asksNumbers(quizType)) {
        layout->addWidget(new QLabel("The numeral quiz makes its questions as it runs."));
    } else {
        // An empty or unreadable count shows as 0 questions.
        const auto count = database.queryInteger("SELECT COUNT(*) FROM Test1").value_or(0);
        QString summary = QString::number(count) + " questions";
        // For example, 812 questions give "812 questions, the first 500 shown:".
        if (count > shownQuestions) {
            summary += ", the first " + QString::number(shownQuestions) + " shown";
        }
        layout->addWidget(new QLabel(summary + ":"));
        layout->addWidget(questionTable(database, shownQuestions));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button emits rejected, which closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 420);
}

} // namespace lexibor::quiz

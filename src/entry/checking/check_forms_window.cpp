/*
 * Builds a read-only dialog with a summary line above a table that has one row for each stored
 * form the dictionary doubts. The constructor sets up the label, a four-column table and a Close
 * button, then fills them at once. fill loads the dictionary on this thread if needed, walks the
 * doubtful forms of the database, appends a row for each, and ends by putting the count in the
 * summary.
 */
#include "entry/checking/check_forms_window.h"

#include "entry/check/stored_forms.h"
#include "entry/checking/form_dictionary.h"
#include "help/manual.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexibor::entry {
namespace {

// Joins the suggestions with commas for one table cell, so {"a", "b"} gives "a, b" and an empty
// list gives an empty cell.
QString joined(const std::vector<std::string>& suggestions) {
    QStringList texts;
    for (const std::string& suggestion : suggestions) {
        texts << QString::fromStdString(suggestion);
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

CheckFormsWindow::CheckFormsWindow(const store::Database& database, FormDictionary& dictionary,
                                   QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), table_(new QTableWidget(0, 4, this)) {
    setObjectName(QStringLiteral("frmCheckForms"));
    setWindowTitle(tr("Check Forms"));
    setProperty("helpContext", help::context::checkingForms);
    summary_->setObjectName(QStringLiteral("lblSummary"));
    table_->setObjectName(QStringLiteral("grdForms"));
    table_->setHorizontalHeaderLabels({tr("Word"), tr("Column"), tr("Form"), tr("Suggestions")});
    // Rows can only be read and are picked whole, since the forms are corrected elsewhere.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(640, 420);
    // Filled last, so the label and table already sit in the layout when fill hides or sets them.
    fill(database, dictionary);
}

QString CheckFormsWindow::summary() const {
    return summary_->text();
}

void CheckFormsWindow::fill(const store::Database& database, FormDictionary& dictionary) {
    // Blocks until the dictionary is loaded or known to be missing; a background load already
    // running is waited for rather than started again.
    dictionary.loadNow();
    // Without a dictionary nothing can be doubted, so the table is hidden and only the message
    // shows.
    if (!dictionary.dictionary()) {
        summary_->setText(tr("The Russian dictionary is not available, so the forms cannot be "
                             "checked."));
        table_->hide();
        return;
    }
    check::forEachDoubtfulForm(
        database, *dictionary.dictionary(), [this](const check::DoubtfulForm& doubtful) {
            // Each doubtful form becomes a new last row, with cells in the header's order of word,
            // column, form and suggestions.
            const int row = table_->rowCount();
            table_->insertRow(row);
            const QString cells[] = {
                QString::fromStdString(doubtful.russian), QString::fromStdString(doubtful.field),
                QString::fromStdString(doubtful.form), joined(doubtful.suggestions)};
            for (int column = 0; column < 4; ++column) {
                table_->setItem(row, column, new QTableWidgetItem(cells[column]));
            }
        });
    // %n takes the row count, and the translation picks the plural that fits it, so 3 rows gives a
    // sentence counting three forms.
    summary_->setText(
        table_->rowCount() == 0
            ? tr("The Russian dictionary doubts none of the stored forms.")
            : tr("The Russian dictionary doubts %n stored form(s).", nullptr, table_->rowCount()));
}

} // namespace lexibor::entry

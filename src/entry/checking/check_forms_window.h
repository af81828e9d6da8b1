#pragma once

// The Check Forms window: every form stored in the open list that the Russian dictionary doubts,
// one row each with the word, the form's column, the form and the dictionary's suggestions, so
// that a learner can clean an old list. It only lists; the forms are corrected in the entry
// windows.

#include <QDialog>

class QLabel;
class QTableWidget;

namespace lexibor::store {
class Database;
}

namespace lexibor::entry {

class FormDictionary;

class CheckFormsWindow : public QDialog {
    Q_OBJECT

  public:
    // Lists the forms at once, waiting for the dictionary if it is still loading.
    CheckFormsWindow(const store::Database& database, FormDictionary& dictionary,
                     QWidget* parent = nullptr);

    const QTableWidget& table() const { return *table_; }
    QString summary() const;

  private:
    void fill(const store::Database& database, FormDictionary& dictionary);

    QLabel* summary_;
    QTableWidget* table_;
};

} // namespace lexibor::entry

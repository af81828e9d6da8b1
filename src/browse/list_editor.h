#pragma once

// frmEdit2: the list editor, a child window of the main window showing every word of the open
// list in a grid. Its current row is the program's current word; the list tools (find, sort,
// advanced, delete) act on it and are enabled only while it is the active window.

#include "app/says_russian.h"
#include "store/editor_rows.h"

#include <QPersistentModelIndex>
#include <QWidget>

class QLineEdit;
class QMdiSubWindow;

namespace lexibor::app {
class Frame;
}

namespace lexibor::browse {

class WordClassPicker;
class WordGrid;
class WordTableModel;

class ListEditor : public QWidget, public app::SaysRussian {
    Q_OBJECT

  public:
    explicit ListEditor(app::Frame& frame);

    // The frame's open editor, or nullptr.
    static ListEditor* of(app::Frame& frame);
    // Shows the editor, opening it on the list if needed; an open editor re-reads the list.
    static void showFor(app::Frame& frame);
    // Closes the editor, if it is open, with the windows that work on its words.
    static void unloadFrom(app::Frame& frame);
    // Closes the noun, adjective, verb and preposition windows that are open.
    static void closeEntryWindows(app::Frame& frame);

    // Re-reads the list in an order and makes the first row current.
    void setOrder(store::EditorOrder order);
    // Opens the entry window of the current word's class; returns its name, or empty text when
    // there is no current word or its class has no entry window.
    QString advanced();
    // Deletes the current word and makes the next row current. False when nothing was deleted;
    // a delete the list refuses is reported.
    bool deleteCurrentWord();
    // Undoes the newest change made in the grid since the last save, re-reads the words and makes
    // the cell of that change current again. While a cell is being typed, undoes the typing in
    // its box instead.
    void undo();

    // Enables the list tools while the editor is the active child window and the Find window
    // is not the active window; disables them otherwise.
    void updateListTools();

    int currentRow() const;
    // The current word's Russian.
    QString russianToSay() const override;
    // Makes a row current, keeping the column that was current.
    void setCurrentRow(int row);
    void setCurrentCell(int row, int column);
    WordTableModel& model() { return *model_; }
    WordGrid& grid() { return *grid_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void setupGrid();
    void setupPicker();
    QMdiSubWindow* subWindow() const;
    void setListTools(bool enabled);
    void updateUndoCommand();
    QLineEdit* openCellBox() const;
    void reportCurrentWord();
    void openPicker(const QModelIndex& cell, const QString& typed);
    void writePickedClass(const QString& wordType);
    void reportRefusal(const QString& reason);
    void watchCellEditor(QLineEdit* editor, int column);
    void popUpEditMenu(QWidget* source, const QPoint& position);
    bool opensEntryWindow(const QEvent& event);

    app::Frame& frame_;
    WordTableModel* model_ = nullptr;
    WordGrid* grid_ = nullptr;
    WordClassPicker* picker_ = nullptr;
    QPersistentModelIndex pickerCell_;
    bool active_ = false;
    bool releaseEndsDoubleClick_ = false;
    // The column the learner works in: kept when the words are re-read and the current index
    // is lost for a moment.
    int currentColumn_ = 0;
};

} // namespace lexibor::browse

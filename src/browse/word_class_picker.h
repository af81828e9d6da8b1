#pragma once

// List1: the word-class picker shown over a word-class cell of the list editor. Clicking a
// class, pressing Enter or leaving the picker writes the chosen class; Escape and scrolling
// the grid hide it without writing.

#include <QListWidget>

namespace lexibor::browse {

class WordClassPicker : public QListWidget {
    Q_OBJECT

  public:
    explicit WordClassPicker(QWidget* parent);

    // Shows the picker over a cell (in the parent's coordinates) with the cell's class chosen
    // when it is one of the six; `typed` is a key the learner typed to begin, if any.
    void open(const QRect& cell, const QString& wordType, const QString& typed);
    // Hides the picker without writing.
    void dismiss();
    // A key searches the classes from the first one when none is chosen yet, so that "a" on a
    // blank cell finds Adjective rather than the class after the highlighted first one.
    void keyboardSearch(const QString& search) override;

  signals:
    void picked(const QString& wordType);

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void highlightFirst();
    void pick();

    bool open_ = false;
};

} // namespace lexibor::browse

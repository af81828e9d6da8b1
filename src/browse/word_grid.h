#pragma once

// DBGrid1: the list editor's grid. The current word's row is highlighted and its current cell,
// where typing goes, stands out of it unhighlighted inside a frame of the highlight colour.
// Russian and English cells are edited in place in boxes that take no more letters than their
// column; starting to edit a word-class cell asks for the word-class picker instead.

#include <QStyledItemDelegate>
#include <QTableView>

class QLineEdit;

namespace lexibor::browse {

class WordGrid : public QTableView {
    Q_OBJECT

  public:
    explicit WordGrid(QWidget* parent = nullptr);

    using QTableView::edit;
    // Drops the edit that a click on the current cell has begun and that waits out the
    // double-click time, for a double-click that is taken for something else.
    void dropDelayedEdit();

  signals:
    // The learner began to edit a word-class cell; `typed` holds the key that began it, if any.
    void classEditRequested(const QModelIndex& index, const QString& typed);
    void scrolled();
    // A box for editing a cell of the column was made.
    void cellEditorCreated(QLineEdit* editor, int column);

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
};

// Paints the current cell apart from its highlighted row, and makes the boxes that edit Russian
// and English cells, limited to the column's length.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // A text longer than the column's width (from an import, say) is shown whole, never cut.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

  signals:
    void editorCreated(QLineEdit* editor, int column) const;
};

} // namespace lexibor::browse

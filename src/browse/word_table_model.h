#pragma once

// The list editor's table: the words of the open list in three columns (Russian, English, word
// class) with an empty new-row line at the bottom, read lazily from the list. Writing a cell
// writes the word; writing into the new-row line adds one. A change the list refuses stays
// shown in its cell, for the learner to correct. Every change made here is one undo step of the
// list, until the list is saved.

#include "store/editor_rows.h"
#include "store/list_file.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPair>

#include <optional>

namespace lexibor::browse {

class WordTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    WordTableModel(store::OpenList& list, QObject* parent = nullptr);

    // Re-reads the words in an order; every row index changes.
    void setOrder(store::EditorOrder order);
    store::EditorOrder order() const { return order_; }
    // Lets go of the list, which is about to close: the table is empty from here on.
    void release();
    // A list open for reading only offers no cell for editing.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    int wordCount() const { return words_; }
    bool isNewRow(int row) const { return row >= words_; }
    // The word in a row; row < wordCount().
    store::EditorRow word(int row) const;
    std::optional<int> rowOf(std::int64_t wordId) const;

    // Deletes the word in a row; `column` is where an undo of the delete puts the current cell.
    // False when there is none; throws store::StoreError, with the row still shown, when the list
    // refuses.
    bool removeWord(int row, int column);

    // Whether a change made here since the last save can still be undone.
    bool canUndo() const;
    // Undoes the newest change made here and re-reads the words; returns where the change was
    // made, or nullopt when there was nothing to undo.
    std::optional<store::UndoPlace> undo();
    // The first row at or after `from` whose Russian, or English or class, matches a pattern.
    std::optional<int> findRussian(int from, const QString& pattern) const;
    std::optional<int> findEnglish(int from, const QString& pattern) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  signals:
    // A row was written to the list (a word added or changed).
    void wordWritten(int row);
    // The list refused a change; the text stays in its cell.
    void writeRefused(const QString& reason);

  private:
    using CellKey = QPair<qint64, int>; // word key (0: the new-row line), column

    void writeCell(int row, store::EditorColumn column, const QString& text);
    QString cellText(int row, int column) const;
    CellKey cellKey(int row, int column) const;

    store::OpenList& list_;
    store::EditorOrder order_ = store::EditorOrder::Russian;
    mutable std::optional<store::EditorRows> rows_; // none once released
    int words_ = 0;                                 // the words the views know of
    bool readOnly_ = false;
    QHash<CellKey, QString> kept_; // refused texts, shown until written
};

} // namespace lexibor::browse

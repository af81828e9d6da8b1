/*
 * Presents the open list's words as a three-column table over a store::EditorRows cursor, which is
 * rebuilt on each change of order and on each undo. Writes and deletes run inside the list's undo
 * recorder, keyed by word id and column so an undo can find its cell again. Texts the list refuses
 * are held in kept_ under the same key and shown instead of the stored text until they are
 * written, taken back, or the rows are re-read.
 */
#include "browse/word_table_model.h"

#include <array>

namespace lexibor::browse {
namespace {

constexpr std::array<const char*, 3> captions{" Russian", " English", " Word Type"};

store::EditorColumn editorColumn(int column) {
    return static_cast<store::EditorColumn>(column);
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

WordTableModel::WordTableModel(store::OpenList& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {
    setOrder(store::EditorOrder::Russian);
}

void WordTableModel::setOrder(store::EditorOrder order) {
    beginResetModel();
    order_ = order;
    // Refused texts are dropped on every re-read, including the one an undo makes.
    kept_.clear();
    rows_.emplace(list_.database(), order);
    words_ = rows_->size();
    endResetModel();
}

void WordTableModel::release() {
    beginResetModel();
    // Without rows, rowCount is 0 and the find and lookup methods give nullopt; word() must not be
    // called then.
    rows_.reset();
    kept_.clear();
    words_ = 0;
    endResetModel();
}

store::EditorRow WordTableModel::word(int row) const {
    return rows_->row(row);
}

std::optional<int> WordTableModel::rowOf(std::int64_t wordId) const {
    return rows_ ? rows_->positionOf(wordId) : std::nullopt;
}

std::optional<int> WordTableModel::findRussian(int from, const QString& pattern) const {
    return rows_ ? rows_->findRussian(from, pattern.toStdString()) : std::nullopt;
}

std::optional<int> WordTableModel::findEnglish(int from, const QString& pattern) const {
    return rows_ ? rows_->findEnglish(from, pattern.toStdString()) : std::nullopt;
}

bool WordTableModel::removeWord(int row, int column) {
    if (!rows_ || isNewRow(row)) {
        return false;
    }
    const qint64 key = word(row).wordId;
    // The views see the row as it was until the removal ends; a refused delete puts it back.
    beginRemoveRows({}, row, row);
    std::optional<store::StoreError> refusal;
    try {
        // The removal runs inside the undo recorder, keyed by the word and the given column, so an
        // undo can make that cell current again. The recorder's throw is caught here so that the
        // row can be reinserted before it is rethrown.
        list_.undoSteps().record({key, column}, [&] { rows_->remove(row); });
    } catch (const store::StoreError& error) {
        refusal = error;
    }
    --words_;
    endRemoveRows();
    if (refusal) {
        beginInsertRows({}, row, row);
        ++words_;
        endInsertRows();
        throw *refusal;
    }
    // The deleted word's refused texts, in every column, are forgotten.
    for (int each = 0; each < columnCount(); ++each) {
        kept_.remove({key, each});
    }
    return true;
}

bool WordTableModel::canUndo() const {
    return rows_ && list_.undoSteps().canUndo();
}

std::optional<store::UndoPlace> WordTableModel::undo() {
    if (!rows_) {
        return std::nullopt;
    }
    const std::optional<store::UndoPlace> place = list_.undoSteps().undo();
    if (place) {
        // Re-reading in the same order brings the undone word or text back into the rows.
        setOrder(order_);
    }
    return place;
}

int WordTableModel::rowCount(const QModelIndex& parent) const {
    // There is one row more than there are words, for the new-row line: 3 words give rows 0 to 3,
    // and row 3 is the new-row line.
    return parent.isValid() || !rows_ ? 0 : words_ + 1;
}

int WordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(captions.size());
}

WordTableModel::CellKey WordTableModel::cellKey(int row, int column) const {
    // Every cell of the new-row line shares word key 0, so a text refused there is kept until the
    // word is added.
    return {isNewRow(row) ? 0 : word(row).wordId, column};
}

QString WordTableModel::cellText(int row, int column) const {
    if (const auto kept = kept_.find(cellKey(row, column)); kept != kept_.end()) {
        return *kept;
    }
    return isNewRow(row) ? QString() : fromUtf8(word(row).text(editorColumn(column)));
}

QVariant WordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !rows_ || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    try {
        return cellText(index.row(), index.column());
    } catch (const std::exception&) {
        return {}; // a page the list cannot read shows empty cells
    }
}

QVariant WordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return QString::fromLatin1(captions.at(static_cast<std::size_t>(section)));
    }
    return isNewRow(section) ? QStringLiteral("*") : QString();
}

Qt::ItemFlags WordTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Unless the list is read-only, the new-row line is editable too; writing into it is how words
    // are added.
    return readOnly_ ? flags : flags | Qt::ItemIsEditable;
}

bool WordTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !rows_ || role != Qt::EditRole) {
        return false;
    }
    const store::EditorColumn column = editorColumn(index.column());
    const QString text = value.toString();
    // A text over the column's limit is turned down without being kept or reported.
    if (text.size() > store::maxLength(column)) {
        return false;
    }
    const int row = index.row();
    const CellKey key = cellKey(row, index.column());
    const QString stored = isNewRow(row) ? QString() : fromUtf8(word(row).text(column));
    if (text == stored) {
        // Nothing to write; a refused text the learner took back is forgotten.
        if (kept_.remove(key) > 0) {
            emit dataChanged(index, index);
        }
        return true;
    }
    try {
        writeCell(row, column, text);
    } catch (const store::StoreError& error) {
        // The refused text stays under the cell's key, and the list's reason is sent on, so the
        // learner sees both the text and why it was refused.
        kept_.insert(key, text);
        emit dataChanged(index, index);
        emit writeRefused(QString::fromUtf8(error.what()));
        return false;
    }
    emit wordWritten(row);
    return true;
}

// Writes a cell; a text in the new-row line adds a word there, and any refused texts of the
// line move with it into the word's row. Throws when the list refuses.
void WordTableModel::writeCell(int row, store::EditorColumn column, const QString& text) {
    const int columnIndex = static_cast<int>(column);
    if (!isNewRow(row)) {
        // A change to an existing word is one undo step keyed by its id and this column; on
        // success, any refused text of that cell is forgotten.
        list_.undoSteps().record({word(row).wordId, columnIndex},
                                 [&] { rows_->setText(row, column, text.toStdString()); });
        kept_.remove({word(row).wordId, columnIndex});
        emit dataChanged(index(row, columnIndex), index(row, columnIndex));
        return;
    }
    // A new word has no id yet, so its undo step is keyed 0 with the column.
    list_.undoSteps().record({0, columnIndex}, [&] { rows_->add(column, text.toStdString()); });
    const qint64 key = word(row).wordId;
    kept_.remove({0, columnIndex});
    for (int other = 0; other < columnCount(); ++other) {
        // Refused texts of the line's other columns move to the new word's key: an English text
        // kept at {0, 1} becomes {42, 1} when the added word's id is 42.
        if (kept_.contains({0, other})) {
            kept_.insert({key, other}, kept_.take({0, other}));
        }
    }
    // A fresh new-row line goes in below. The header update moves the asterisk from this row to
    // the next, since words_ has grown by one.
    beginInsertRows({}, row + 1, row + 1);
    ++words_;
    endInsertRows();
    emit headerDataChanged(Qt::Vertical, row, row + 1);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

} // namespace lexibor::browse

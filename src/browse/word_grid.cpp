#include "browse/word_grid.h"

#include "store/editor_rows.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace lexibor::browse {
namespace {

constexpr int classColumn = static_cast<int>(store::EditorColumn::WordType);

} // namespace

WordGrid::WordGrid(QWidget* parent) : QTableView(parent) {
    setObjectName("DBGrid1");
    auto* delegate = new CellDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &CellDelegate::editorCreated, this, &WordGrid::cellEditorCreated);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 8);
    rows->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("**")) + 12);
    rows->setDefaultAlignment(Qt::AlignCenter);
    QHeaderView* columns = horizontalHeader();
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setSectionsClickable(true);
    columns->setSortIndicatorShown(true);
    columns->setStretchLastSection(true);
    columns->setHighlightSections(false);
}

bool WordGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (index.column() != classColumn) {
        return QTableView::edit(index, trigger, event);
    }
    if (trigger != AllEditTriggers && !(editTriggers() & trigger)) {
        return false;
    }
    const auto* key =
        event && event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    emit classEditRequested(index, key ? key->text().trimmed() : QString());
    return true;
}

void WordGrid::scrollContentsBy(int dx, int dy) {
    emit scrolled();
    QTableView::scrollContentsBy(dx, dy);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setMaxLength(store::maxLength(static_cast<store::EditorColumn>(index.column())));
    emit editorCreated(editor, index.column());
    return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    box->setMaxLength(std::max(box->maxLength(), static_cast<int>(text.size())));
    box->setText(text);
}

} // namespace lexibor::browse

/*
 * Builds the list editor's table view and the delegate its cells use. The view sends edits of the
 * word-class column out as classEditRequested and announces every scroll, so the list editor can
 * place or hide its picker. The delegate paints the current cell and makes the line-edit boxes for
 * the other columns, and the view passes each new box on as cellEditorCreated.
 */
#include "browse/word_grid.h"

#include "store/editor_rows.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace lexibor::browse {
namespace {

constexpr int classColumn = static_cast<int>(store::EditorColumn::WordType);
constexpr int currentFrameWidth = 2;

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
    // The row header is as wide as two asterisks plus 12 pixels; the model labels only the new-row
    // line, with one asterisk.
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
    // AllEditTriggers is what a plain edit(index) call passes, so a direct edit always asks for
    // the picker; a trigger from the learner asks only when this grid enables it.
    if (trigger != AllEditTriggers && !(editTriggers() & trigger)) {
        return false;
    }
    const auto* key =
        event && event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    // Only a key press passes its text, trimmed: typing "v" sends "v", while a space or a click
    // sends empty text. Returning true reports the edit as begun, although no editor opens here.
    emit classEditRequested(index, key ? key->text().trimmed() : QString());
    return true;
}

void WordGrid::dropDelayedEdit() {
    // A change of the current cell ends a waiting edit; CurrentChanged is no edit trigger of
    // this grid, so the call itself opens nothing.
    QTableView::edit(currentIndex(), CurrentChanged, nullptr);
}

void WordGrid::scrollContentsBy(int dx, int dy) {
    // Every scroll, whether by a bar, the wheel or the keys, is announced before the base class
    // moves the contents.
    emit scrolled();
    QTableView::scrollContentsBy(dx, dy);
}

// The current cell is painted as an unselected one, in the palette's text colours whatever the
// palette, with a frame in the colour that highlights its row.
void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || view->currentIndex() != index) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    // The view has already painted the row's highlight under the cell.
    painter->fillRect(option.rect, option.palette.brush(group, QPalette::Base));
    QStyleOptionViewItem plain(option);
    // Without the Selected and HasFocus states, the base paint draws the text in its normal
    // colours.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, plain, index);
    painter->save();
    painter->setPen(QPen(option.palette.color(group, QPalette::Highlight), currentFrameWidth,
                         Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    // A 2-pixel pen is centred on its path, so insetting the rectangle by 1 keeps the whole frame
    // inside the cell. For a cell from x 0 to 100, the path runs at 1 and 99 and the ink covers 0
    // to 2 and 98 to 100.
    const qreal inset = currentFrameWidth / 2.0;
    painter->drawRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setMaxLength(store::maxLength(static_cast<store::EditorColumn>(index.column())));
    // One delegate serves every column, so the signal carries the column along with the box.
    emit editorCreated(editor, index.column());
    return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // The limit only grows. With a column limit of 30 and a stored text of 42 letters, the box
    // takes 42, so the text loads whole and can still be shortened.
    box->setMaxLength(std::max(box->maxLength(), static_cast<int>(text.size())));
    box->setText(text);
}

} // namespace lexibor::browse

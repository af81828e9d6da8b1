/*
 * Edits the open list in a grid inside an MDI child window, backed by a WordTableModel on the
 * session's list. Header clicks become store orders, and each move of the grid's current cell is
 * reported to the session as its current word. The list commands are switched on only while this
 * sub-window is the active one and the Find window is not active, tracked in active_. The editor
 * also ties together undo, deleting, the word-class picker and opening entry windows with a
 * double-click. Closing it turns the tools off, closes the entry windows and Find, and clears the
 * current word.
 */
#include "browse/list_editor.h"

#include "app/busy_cursor.h"
#include "app/command_bar.h"
#include "app/failure_message.h"
#include "app/frame.h"
#include "app/list_session.h"
#include "app/russian_box.h"
#include "app/services.h"
#include "browse/find_window.h"
#include "browse/word_class_picker.h"
#include "browse/word_grid.h"
#include "browse/word_table_model.h"
#include "entry/entry_windows.h"
#include "help/manual.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace lexibor::browse {
namespace {

// Column and order map one to one. Any column that is neither English nor WordType, Russian
// included, falls through to the Russian order.
store::EditorOrder orderOfColumn(int column) {
    switch (static_cast<store::EditorColumn>(column)) {
    case store::EditorColumn::English:
        return store::EditorOrder::English;
    case store::EditorColumn::WordType:
        return store::EditorOrder::WordType;
    case store::EditorColumn::Russian:
        break;
    }
    return store::EditorOrder::Russian;
}

// The inverse of orderOfColumn, used to put the sort indicator on the column that matches the
// order.
int columnOfOrder(store::EditorOrder order) {
    switch (order) {
    case store::EditorOrder::English:
        return static_cast<int>(store::EditorColumn::English);
    case store::EditorOrder::WordType:
        return static_cast<int>(store::EditorColumn::WordType);
    case store::EditorOrder::Russian:
        break;
    }
    return static_cast<int>(store::EditorColumn::Russian);
}

} // namespace

ListEditor::ListEditor(app::Frame& frame)
    : frame_(frame), model_(new WordTableModel(frame.session().list(), this)),
      grid_(new WordGrid(this)), picker_(new WordClassPicker(this)) {
    const app::BusyCursor busy;
    setObjectName("frmEdit2");
    setWindowTitle("Edit Vocabulary List");
    setProperty("helpContext", help::context::listEditor);
    // A list that is not writable gets a read-only model, so the grid offers no cell edits.
    model_->setReadOnly(!frame.session().list().writable());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    setupGrid();
    setupPicker();
    // Every change of active MDI child re-decides whether the list tools are on; closeEvent cuts
    // this connection.
    connect(&frame_.childArea(), &QMdiArea::subWindowActivated, this, &ListEditor::updateListTools);
    // Starts on the first row, in the column held in currentColumn_.
    setCurrentRow(0);
}

void ListEditor::setupGrid() {
    grid_->setModel(model_);
    grid_->setColumnWidth(0, 210);
    grid_->setColumnWidth(1, 230);
    grid_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { setOrder(orderOfColumn(column)); });
    // An invalid index leaves currentColumn_ as it was, so later row moves keep the last real
    // column; the current word is still reported, possibly as none.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) {
                    currentColumn_ = current.column();
                }
                reportCurrentWord();
            });
    // Each write the model accepts marks the list changed and refreshes Undo. The current word is
    // reported again only when the written row is the current one, since its word class may have
    // changed.
    connect(model_, &WordTableModel::wordWritten, this, [this](int row) {
        frame_.session().markChanged();
        updateUndoCommand();
        if (row == currentRow()) {
            reportCurrentWord();
        }
    });
    // A save, a quiz round or a merge commits the list, which ends every undo step.
    connect(&frame_.session(), &app::ListSession::changedStateChanged, this,
            &ListEditor::updateUndoCommand);
    // Reported once the edit that was refused has ended, so that the box does not end it twice.
    connect(model_, &WordTableModel::writeRefused, this, &ListEditor::reportRefusal,
            Qt::QueuedConnection);
    connect(grid_, &WordGrid::cellEditorCreated, this, &ListEditor::watchCellEditor);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { popUpEditMenu(grid_->viewport(), position); });
    // The viewport gets the grid's mouse events, so it must be watched for double-clicks to reach
    // opensEntryWindow.
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
}

void ListEditor::setupPicker() {
    connect(grid_, &WordGrid::classEditRequested, this, &ListEditor::openPicker);
    // Scrolling moves the cell away from under the picker, so the picker is closed.
    connect(grid_, &WordGrid::scrolled, picker_, &WordClassPicker::dismiss);
    connect(picker_, &WordClassPicker::picked, this, &ListEditor::writePickedClass);
}

ListEditor* ListEditor::of(app::Frame& frame) {
    return app::openChildWindow<ListEditor>(frame.childArea());
}

// With no open list this does nothing. An editor that is already open re-applies its own order,
// which puts it back on row 0, and is activated instead of a second one being made.
void ListEditor::showFor(app::Frame& frame) {
    if (!frame.session().isOpen()) {
        return;
    }
    QMdiArea& area = frame.childArea();
    if (ListEditor* open = of(frame)) {
        open->setOrder(open->model().order());
        area.setActiveSubWindow(open->subWindow());
        return;
    }
    QMdiSubWindow* child = app::addChildWindow(area, new ListEditor(frame));
    child->setWindowIcon(frame.commands().action("edit")->icon());
    // As wide as its three columns want and as tall as the frame allows.
    const QSize size = area.viewport()->size();
    // The width is capped at 660 and the height is at least 320: a viewport of 800 by 250 gives a
    // child of 660 by 320.
    child->setGeometry(0, 0, std::min(size.width(), 660), std::max(size.height(), 320));
    child->show();
    area.setActiveSubWindow(child);
}

void ListEditor::unloadFrom(app::Frame& frame) {
    if (ListEditor* editor = of(frame)) {
        editor->subWindow()->close();
    }
}

void ListEditor::closeEntryWindows(app::Frame& frame) {
    entry::closeEntryWindows(frame);
}

void ListEditor::closeEvent(QCloseEvent* event) {
    const app::BusyCursor busy;
    // Disconnecting first keeps activations during the teardown from reaching this editor while it
    // turns its tools off.
    disconnect(&frame_.childArea(), nullptr, this, nullptr);
    active_ = false;
    setListTools(false);
    closeEntryWindows(frame_);
    if (FindWindow* find = FindWindow::of(frame_)) {
        find->close();
    }
    picker_->dismiss();
    model_->release();
    frame_.session().setCurrentWord({});
    QWidget::closeEvent(event);
}

QMdiSubWindow* ListEditor::subWindow() const {
    // The editor's parent is the QMdiSubWindow that addChildWindow wrapped it in; qobject_cast
    // yields nullptr for any other parent.
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

// The commands are switched only when the state actually changes, for example when Find becomes
// the active window.
void ListEditor::updateListTools() {
    const FindWindow* find = FindWindow::of(frame_);
    const bool nowActive =
        frame_.childArea().activeSubWindow() == subWindow() && !(find && find->isActive());
    if (nowActive != active_) {
        active_ = nowActive;
        setListTools(nowActive);
    }
}

// The read-only limit comes after the group is enabled, because enabling InListEditor would
// otherwise turn the list-changing commands back on.
void ListEditor::setListTools(bool enabled) {
    frame_.commands().setEnabled(app::Enabling::InListEditor, enabled);
    updateUndoCommand();
    if (frame_.session().isOpen() && !frame_.session().list().writable()) {
        // A list open for reading only offers nothing that would change it.
        frame_.commands().disableListChanges();
    }
}

// Undo needs all three: the editor active, the list still open, and a step in the model to undo.
void ListEditor::updateUndoCommand() {
    frame_.commands().setEnabled(app::Enabling::ToUndo,
                                 active_ && frame_.session().isOpen() && model_->canUndo());
}

// The picker is closed because its cell moves when the rows are re-sorted.
void ListEditor::setOrder(store::EditorOrder order) {
    const app::BusyCursor busy;
    picker_->dismiss();
    model_->setOrder(order);
    grid_->horizontalHeader()->setSortIndicator(columnOfOrder(order), Qt::AscendingOrder);
    setCurrentRow(0);
}

QString ListEditor::russianToSay() const {
    return model_->index(currentRow(), static_cast<int>(store::EditorColumn::Russian))
        .data()
        .toString();
}

int ListEditor::currentRow() const {
    return grid_->currentIndex().row();
}

// Keeps the column the user last stood in, so moving between rows does not jump columns.
void ListEditor::setCurrentRow(int row) {
    setCurrentCell(row, currentColumn_);
}

void ListEditor::setCurrentCell(int row, int column) {
    const QModelIndex cell = model_->index(row, column);
    grid_->setCurrentIndex(cell);
    grid_->scrollTo(cell);
}

// No current row (-1), the new-row line and a row that cannot be read all report an empty current
// word.
void ListEditor::reportCurrentWord() {
    const int row = currentRow();
    app::CurrentWord current;
    if (row >= 0 && !model_->isNewRow(row)) {
        try {
            const store::EditorRow word = model_->word(row);
            current = {word.wordId, QString::fromStdString(word.wordType)};
        } catch (const std::exception&) {
            // A row the list cannot read is no current word.
        }
    }
    frame_.session().setCurrentWord(current);
}

// An empty name means the word class has no entry window, so nothing opens; the caller gets the
// name either way.
QString ListEditor::advanced() {
    const app::BusyCursor busy;
    const QString wordType = frame_.session().currentWord().wordType;
    const QString name = entry::entryWindowName(wordType);
    if (!name.isEmpty()) {
        entry::openEntryWindow(frame_, wordType);
    }
    return name;
}

bool ListEditor::deleteCurrentWord() {
    const int row = currentRow();
    if (row < 0 || model_->isNewRow(row)) {
        return false;
    }
    // The Russian text is read before the removal, because the failure message needs it after the
    // word may be gone.
    const QString russian = QString::fromStdString(model_->word(row).russian);
    try {
        // A false return means nothing was removed, so the list is not marked changed.
        if (!model_->removeWord(row, currentColumn_)) {
            return false;
        }
    } catch (const store::StoreError& error) {
        app::reportListFailure(frame_, this, "Delete Entry",
                               russian + " could not be deleted from " + frame_.session().name() +
                                   ".",
                               QString::fromUtf8(error.what()));
        return false;
    }
    frame_.session().markChanged();
    // Staying on the same row number lands on the word that moved up into the deleted one's place.
    setCurrentRow(row);
    updateUndoCommand();
    return true;
}

// A line edit holding the focus inside the grid's viewport is taken to be an open cell editor.
QLineEdit* ListEditor::openCellBox() const {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return box && grid_->viewport()->isAncestorOf(box) ? box : nullptr;
}

void ListEditor::undo() {
    // While a cell is being edited, Undo undoes the typing in that box rather than a change to the
    // list.
    if (QLineEdit* box = openCellBox()) {
        box->undo();
        return;
    }
    const app::BusyCursor busy;
    picker_->dismiss();
    const std::optional<store::UndoPlace> place = model_->undo();
    if (place) {
        // A word the undone change had added is gone: its place is the new-row line again.
        const std::optional<int> row =
            place->wordId == 0 ? std::nullopt : model_->rowOf(place->wordId);
        // The new-row line sits after the last word: with 5 words it is row 5.
        setCurrentCell(row.value_or(model_->wordCount()), place->column);
        grid_->setFocus(Qt::OtherFocusReason);
    }
    updateUndoCommand();
}

void ListEditor::openPicker(const QModelIndex& cell, const QString& typed) {
    pickerCell_ = cell;
    grid_->scrollTo(cell);
    // The cell's rectangle is in viewport coordinates; the viewport's offset within the editor is
    // added because the picker is placed in the editor's coordinates.
    const QRect rect =
        grid_->visualRect(cell).translated(grid_->viewport()->mapTo(this, QPoint(0, 0)));
    picker_->open(rect, cell.data().toString(), typed);
}

void ListEditor::writePickedClass(const QString& wordType) {
    // The class goes to the cell the picker was opened on, held in pickerCell_; if that index is
    // no longer valid nothing is written, but the grid still gets the focus back.
    if (pickerCell_.isValid()) {
        model_->setData(pickerCell_, wordType);
    }
    grid_->setFocus(Qt::OtherFocusReason);
}

void ListEditor::reportRefusal(const QString& reason) {
    app::reportListFailure(frame_, this, windowTitle(),
                           frame_.session().name() +
                               " did not take this change. Your text stays in the grid: correct "
                               "it and try again.",
                           reason);
}

void ListEditor::watchCellEditor(QLineEdit* editor, int column) {
    // Only the Russian column's cell editor becomes a RussianBox; every cell editor gets the
    // filter and the Edit menu.
    if (column == static_cast<int>(store::EditorColumn::Russian)) {
        app::RussianBox::adopt(editor, frame_.services().settings);
    }
    editor->installEventFilter(this);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this,
            [this, editor](const QPoint& position) { popUpEditMenu(editor, position); });
}

void ListEditor::popUpEditMenu(QWidget* source, const QPoint& position) {
    frame_.commands().editMenu()->popup(source->mapToGlobal(position));
}

bool ListEditor::eventFilter(QObject* watched, QEvent* event) {
    // A double-click the viewport passes on to the entry window is consumed and goes no further;
    // the other events still go on to the clipboard check.
    if (watched == grid_->viewport() && opensEntryWindow(*event)) {
        return true;
    }
    if (app::refreshesClipboardCommands(*event)) {
        frame_.updateClipboardCommands();
    }
    return QWidget::eventFilter(watched, event);
}

// A double-click with advanced ticked opens the entry window instead of editing the cell. The
// release that ends it is kept from the grid too: the grid would take it for a click on the current
// cell and edit that cell after the double-click time, bringing the grid back over the window.
bool ListEditor::opensEntryWindow(const QEvent& event) {
    // Qt sends press, release, double-click, release. The press clears the flag, a handled
    // double-click sets it, and the release that follows is swallowed while exchange clears the
    // flag, so later releases pass through again.
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        releaseEndsDoubleClick_ = false;
        return false;
    case QEvent::MouseButtonDblClick:
        // With advanced unticked, the double-click reaches the grid and edits the cell as usual.
        if (!frame_.commands().action("advanced")->isChecked()) {
            return false;
        }
        grid_->dropDelayedEdit();
        releaseEndsDoubleClick_ = true;
        advanced();
        return true;
    case QEvent::MouseButtonRelease:
        return std::exchange(releaseEndsDoubleClick_, false);
    default:
        return false;
    }
}

} // namespace lexibor::browse

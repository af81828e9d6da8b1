#include "browse/word_class_picker.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>

namespace lexibor::browse {

WordClassPicker::WordClassPicker(QWidget* parent) : QListWidget(parent) {
    setObjectName("List1");
    addItems({"Adjective", "Adverb", "Noun", "Other", "Preposition", "Verb"});
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
    connect(this, &QListWidget::itemClicked, this, &WordClassPicker::pick);
}

void WordClassPicker::open(const QRect& cell, const QString& wordType, const QString& typed) {
    const int height = sizeHintForRow(0) * count() + 2 * frameWidth();
    // Below the cell's top where it fits, otherwise as low as the window allows.
    const int top = std::max(0, std::min(cell.top(), parentWidget()->height() - height));
    setGeometry(cell.left(), top, cell.width(), height);
    const QList<QListWidgetItem*> same =
        findItems(wordType, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentItem(same.isEmpty() ? nullptr : same.front());
    if (same.isEmpty()) {
        highlightFirst();
    }
    if (!typed.isEmpty()) {
        keyboardSearch(typed);
    }
    open_ = true;
    raise();
    show();
    setFocus(Qt::OtherFocusReason);
}

void WordClassPicker::highlightFirst() {
    // The first class is highlighted for Enter, but leaving the picker writes nothing.
    clearSelection();
    selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
}

void WordClassPicker::dismiss() {
    open_ = false;
    hide();
}

void WordClassPicker::keyboardSearch(const QString& search) {
    const bool noneChosen = selectedItems().isEmpty();
    if (noneChosen) {
        // The highlight on the first class is only for Enter: a new search would skip it.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    QListWidget::keyboardSearch(search);
    if (noneChosen && !currentIndex().isValid()) {
        highlightFirst();
    }
}

void WordClassPicker::pick() {
    if (!open_) {
        return;
    }
    const QListWidgetItem* chosen = currentItem();
    const bool chosenVisibly = chosen && chosen->isSelected();
    const QString wordType = chosenVisibly ? chosen->text() : QString();
    dismiss();
    if (chosenVisibly) {
        emit picked(wordType);
    }
}

void WordClassPicker::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) {
        pick();
    }
}

void WordClassPicker::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter takes the highlighted class even when no key has selected it yet.
        if (QListWidgetItem* highlighted = currentItem()) {
            highlighted->setSelected(true);
        }
        pick();
        return;
    case Qt::Key_Escape:
        dismiss();
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

} // namespace lexibor::browse

#include "app/context_menu_key.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace lexibor::app {
namespace {

bool isContextMenuKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}

// Where the menu of a keyboard request opens: at the text cursor of a box, else mid-widget.
QPoint menuPosition(const QWidget& widget) {
    const QRect cursor = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return cursor.isValid() ? cursor.center() : widget.rect().center();
}

} // namespace

// A key press reaches the focus widget first, so the first widget that sees the key is the one
// whose menu is asked for.
bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the application passes here: the cheap test of its type comes first.
    if (!isContextMenuKey(*event)) {
        return QObject::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) {
        return QObject::eventFilter(watched, event);
    }
    const QPoint position = menuPosition(*widget);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, position, widget->mapToGlobal(position),
                              Qt::NoModifier);
    QApplication::sendEvent(widget, &request);
    return true;
}

} // namespace lexibor::app

/*
 * Catches F1 for the whole application with one event filter and opens the help window at the
 * context found for the focused widget, first along that widget's parents, then at the frame's
 * active MDI child.
 */
#include "help/context_help.h"

#include "help/help_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace lexibor::help {
namespace {

// Keypad F1 counts as bare F1; any other modifier, such as Shift or Ctrl, does not.
bool isHelpKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// A window's number ends the search even when it is 0, so no widget outside the window is asked.
int helpContextOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const int number = widget->property("helpContext").toInt();
        if (number != 0 || widget->isWindow()) {
            return number;
        }
    }
    return 0;
}

ContextHelp::ContextHelp(QMdiArea* area) : QObject(area), area_(area) {
    QApplication::instance()->installEventFilter(this);
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || !isHelpKey(event)) {
        return false;
    }
    // Claiming the shortcut override keeps the key from the Contents command.
    event->accept();
    // The shortcut override is only accepted; opening help waits for the key press it lets
    // through.
    if (event->type() == QEvent::KeyPress) {
        const auto* focus = static_cast<QWidget*>(watched);
        QWidget* window = focus->window();
        // A modal window blocks every window but its own, so the help must belong to it.
        QWidget* owner = window->isModal() ? window : area_->window();
        HelpWindow::showTopic(owner, topicForContext(contextFor(focus)));
    }
    return true;
}

// The active child is asked only when the focus has no context of its own and lies in the frame's
// window, its content widget before the subwindow.
int ContextHelp::contextFor(const QWidget* focus) const {
    const int own = helpContextOf(focus);
    QMdiSubWindow* child = area_->activeSubWindow();
    if (own != 0 || !child || focus->window() != area_->window()) {
        return own;
    }
    return helpContextOf(child->widget() ? child->widget() : child);
}

} // namespace lexibor::help

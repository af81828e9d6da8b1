#include "app/frame.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>

#include <algorithm>

namespace lexibor::app {

bool refreshesClipboardCommands(const QEvent& event) {
    return event.type() == QEvent::FocusIn || event.type() == QEvent::KeyRelease ||
           event.type() == QEvent::MouseButtonRelease;
}

QMdiSubWindow* addChildWindow(QMdiArea& area, QWidget* window) {
    QMdiSubWindow* child = area.addSubWindow(window);
    child->setAttribute(Qt::WA_DeleteOnClose);
    // Tiling and the learner's resizing stop at the size where every text still shows whole.
    child->layout()->setSizeConstraint(QLayout::SetMinimumSize);
    // The child's own Close carries the platform's close keys, the first of which (Ctrl+W) closes
    // the list: the child keeps the others (Ctrl+F4), so no key means two things.
    const QKeySequence closeList(QKeySequence::Close);
    for (QAction* action : child->systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        if (keys.removeAll(closeList) > 0) {
            action->setShortcuts(keys);
        }
    }
    return child;
}

void fitChildWindow(const QMdiArea& area, QMdiSubWindow* child) {
    const QSize room = area.viewport()->size();
    child->resize(child->size().boundedTo(room)); // the layout keeps it from cutting a text
    const int x = std::max(0, std::min(child->x(), room.width() - child->width()));
    const int y = std::max(0, std::min(child->y(), room.height() - child->height()));
    child->move(x, y);
}

} // namespace lexibor::app

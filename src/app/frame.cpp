#include "app/frame.h"

#include <QEvent>

namespace lexibor::app {

bool refreshesClipboardCommands(const QEvent& event) {
    return event.type() == QEvent::FocusIn || event.type() == QEvent::KeyRelease ||
           event.type() == QEvent::MouseButtonRelease;
}

QMdiSubWindow* addChildWindow(QMdiArea& area, QWidget* window) {
    QMdiSubWindow* child = area.addSubWindow(window);
    child->setAttribute(Qt::WA_DeleteOnClose);
    return child;
}

} // namespace lexibor::app

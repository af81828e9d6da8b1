#pragma once

// What a window may use of the frame: the list session, the services, the notices, the command
// bar, the area of child windows, and the few frame actions one window starts for others. Windows
// hold a Frame&; only the frame itself (main_window.h) knows every window.

#include <QMdiArea>
#include <QMdiSubWindow>

namespace lexibor::notice {
class Notices;
}

namespace lexibor::app {

class CommandBar;
class ListSession;
struct Services;

class Frame {
  public:
    virtual ~Frame() = default;

    virtual ListSession& session() = 0;
    virtual Services& services() = 0;
    virtual notice::Notices& notices() = 0;
    virtual CommandBar& commands() = 0;
    // The frame's widget: the parent of dialogs, message boxes and tool windows.
    virtual QWidget& widget() = 0;
    // The frame's child windows.
    virtual QMdiArea& childArea() = 0;

    // Recomputes the enabled state of cut, copy and paste from the focused text box or grid.
    virtual void updateClipboardCommands() = 0;
    // Restores the commands to their state just after the list was opened.
    virtual void restoreOpenCommands() = 0;
    // Shows the list editor of the open list (and re-reads it).
    virtual void showListEditor() = 0;
    // Shows the quiz results of the open list.
    virtual void showResults() = 0;
    // Unloads the windows that show the open list: the editor (with the entry and find windows)
    // and the results window.
    virtual void closeListWindows() = 0;

  protected:
    Frame() = default;
    Frame(const Frame&) = default;
    Frame& operator=(const Frame&) = default;
};

// Whether a text box or grid must refresh the clipboard commands after this event: it gained the
// focus, or a key or mouse button was released in it.
bool refreshesClipboardCommands(const QEvent& event);

// Adds a window to the frame's child windows, to be deleted when it closes.
QMdiSubWindow* addChildWindow(QMdiArea& area, QWidget* window);

// Fits a new child window into the area: no larger than the area (though never below the size at
// which its texts show whole) and moved so that as much of it as fits lies inside.
void fitChildWindow(const QMdiArea& area, QMdiSubWindow* child);

// The open child window of type Window (a child that is closing is left out), or nullptr.
template <typename Window> Window* openChildWindow(const QMdiArea& area) {
    for (QMdiSubWindow* child : area.subWindowList()) {
        if (auto* window = qobject_cast<Window*>(child->widget()); window && !child->isHidden()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace lexibor::app

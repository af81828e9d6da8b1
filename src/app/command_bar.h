#pragma once

// The command bar: one QAction per command of the command table (object name = tool name), the
// menu bar, the toolbar Band1 and the clipboard pop-ups, and snapshots of every command's
// enabled, visible and ticked state that can be taken and restored.

#include "app/command_table.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace lexibor::app {

struct CommandState {
    struct Flags {
        bool enabled;
        bool visible;
        bool checked;
    };
    QHash<QString, Flags> commands;
};

class CommandBar : public QObject {
    Q_OBJECT

  public:
    // Builds every command into the window's menu bar and a toolbar, placed by the bands of
    // command_table.h. `onCommand` receives the tool name of every triggered command;
    // `onMenuOpened` runs whenever a menu opens.
    CommandBar(QMainWindow& window, const std::vector<CommandEntry>& commands,
               std::function<void(const QString&)> onCommand, std::function<void()> onMenuOpened);

    // The command with this tool name (letter case ignored), or nullptr.
    QAction* action(const QString& name) const;
    void setEnabled(const QString& name, bool enabled);
    // Enables or disables every command of the rule.
    void setEnabled(Enabling rule, bool enabled);
    // Turns off every command that would write to the open list, which is open for reading only.
    void disableListChanges();

    // The mnuEdit menu, popped up as the context menu of text boxes and the list grid.
    QMenu* editMenu() const { return editMenu_; }
    QToolBar* toolbar() const { return toolbar_; }

    CommandState snapshot() const;
    void restore(const CommandState& state);

  private:
    void createActions(const std::vector<CommandEntry>& commands);
    void buildMenus(QMainWindow& window);
    void buildToolbar(QMainWindow& window);

    std::function<void(const QString&)> onCommand_;
    std::function<void()> onMenuOpened_;
    QHash<QString, QAction*> actions_; // keyed by lower-case tool name
    std::vector<std::pair<QAction*, Enabling>> rules_;
    QMenu* editMenu_ = nullptr;
    QToolBar* toolbar_ = nullptr;
};

} // namespace lexibor::app

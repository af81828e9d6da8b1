/*
 * Turns the command table into QActions owned by the window, then places them in the menu bar's
 * bands and a fixed toolbar. The constructor must create the actions first, because both builders
 * look them up by name in actions_. Every trigger reaches onCommand_ with the tool name, and each
 * action's enabling rule is kept beside it so that whole groups can be switched at once. snapshot
 * and restore copy the enabled, visible and ticked flags of every action by its object name.
 */
#include "app/command_bar.h"

#include "app/command_icon.h"
#include "app/command_table.h"
#include "app/utf8.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace lexibor::app {
namespace {

// The desktop theme's icon where it has one, our own otherwise, so no button is ever blank.
QIcon commandIcon(const CommandEntry& command) {
    const QIcon own = commandDrawing(qtext(command.name));
    // With no theme name the theme is not consulted; otherwise fromTheme falls back to the
    // program's own drawing when the theme lacks that name.
    if (command.themeIcon.empty()) {
        return own;
    }
    return QIcon::fromTheme(qtext(command.themeIcon), own);
}

} // namespace

CommandBar::CommandBar(QMainWindow& window, const std::vector<CommandEntry>& commands,
                       std::function<void(const QString&)> onCommand,
                       std::function<void()> onMenuOpened)
    : QObject(&window), onCommand_(std::move(onCommand)), onMenuOpened_(std::move(onMenuOpened)) {
    createActions(commands);
    buildMenus(window);
    buildToolbar(window);
}

void CommandBar::createActions(const std::vector<CommandEntry>& commands) {
    for (const CommandEntry& command : commands) {
        auto* action = new QAction(qtext(command.caption), parent());
        const QString name = qtext(command.name);
        action->setObjectName(name);
        // Without a tool tip the caption serves, minus its mnemonic ampersand: a caption "&Save"
        // shows "Save".
        action->setToolTip(command.toolTip.empty() ? action->text().remove('&')
                                                   : qtext(command.toolTip));
        action->setStatusTip(qtext(command.statusText));
        action->setEnabled(enabledAtStart(command.enabling));
        action->setCheckable(command.ticked);
        action->setIcon(commandIcon(command));
        action->setIconVisibleInMenu(false);
        action->setProperty("category", qtext(command.category));
        action->setShortcut(command.shortcut);
        // The recent-file tools mru1 to mru4 start hidden.
        if (name.startsWith("mru")) {
            action->setVisible(false);
        }
        // A ticked tool is toggled by its command's branch, not by the click itself, so that a
        // command run by name behaves exactly like a click.
        connect(action, &QAction::triggered, this, [this, action, name] {
            if (action->isCheckable()) {
                action->setChecked(!action->isChecked());
            }
            onCommand_(name);
        });
        // Keys are lower-cased so that action() finds a tool in any case. If two commands differed
        // only in case, the hash would keep only the later one, while rules_ would hold both.
        actions_.insert(name.toLower(), action);
        rules_.emplace_back(action, command.enabling);
    }
}

void CommandBar::buildMenus(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName("MnuBand1");
    for (const BandEntry& band : menuBands()) {
        QMenu* menu = bar->addMenu(qtext(band.caption));
        menu->setObjectName(qtext(band.name));
        for (const std::string_view tool : band.tools) {
            // A separator goes before these tools in whichever band they appear: in mnuFile it
            // sets off mru1 and exit, and in mnuEdit it sets off cut and speak.
            if (tool == "exit" || tool == "mru1" || tool == "speak" || tool == "cut") {
                menu->addSeparator();
            }
            menu->addAction(action(qtext(tool)));
        }
        connect(menu, &QMenu::aboutToShow, this, [this] { onMenuOpened_(); });
        // Only mnuEdit is remembered, so that editMenu() can hand it out as a context menu.
        if (band.name == "mnuEdit") {
            editMenu_ = menu;
        }
    }
}

void CommandBar::buildToolbar(QMainWindow& window) {
    toolbar_ = window.addToolBar("Toolbar");
    toolbar_->setObjectName(qtext(toolbarBand().name));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->toggleViewAction()->setEnabled(false); // the bar cannot be customised
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    window.setContextMenuPolicy(Qt::NoContextMenu);
    for (const std::string_view tool : toolbarBand().tools) {
        // These separators split the toolbar into file, editing, list and quiz groups.
        if (tool == "cut" || tool == "find" || tool == "General") {
            toolbar_->addSeparator();
        }
        toolbar_->addAction(action(qtext(tool)));
    }
}

QAction* CommandBar::action(const QString& name) const {
    return actions_.value(name.toLower());
}

void CommandBar::setEnabled(const QString& name, bool enabled) {
    if (QAction* command = action(name)) {
        command->setEnabled(enabled);
    }
}

void CommandBar::setEnabled(Enabling rule, bool enabled) {
    for (const auto& [command, commandRule] : rules_) {
        if (commandRule == rule) {
            command->setEnabled(enabled);
        }
    }
}

void CommandBar::disableListChanges() {
    // std::as_const keeps the implicitly shared hash from detaching in the loop. The object name
    // is the tool name as written in the table, so changesList is given the original case.
    for (QAction* command : std::as_const(actions_)) {
        if (changesList(utf8(command->objectName()))) {
            command->setEnabled(false);
        }
    }
}

CommandState CommandBar::snapshot() const {
    CommandState state;
    // Entries are keyed by object name in its original case; restore goes through action(), which
    // ignores case, so either form finds the action.
    for (const QAction* command : actions_) {
        state.commands.insert(command->objectName(),
                              {command->isEnabled(), command->isVisible(), command->isChecked()});
    }
    return state;
}

void CommandBar::restore(const CommandState& state) {
    for (auto entry = state.commands.cbegin(); entry != state.commands.cend(); ++entry) {
        // Names the bar has no action for are skipped.
        if (QAction* command = action(entry.key())) {
            command->setEnabled(entry->enabled);
            command->setVisible(entry->visible);
            command->setChecked(entry->checked);
        }
    }
}

} // namespace lexibor::app

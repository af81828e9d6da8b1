#pragma once

// What a command shows in the menus, toolbar and pop-ups, and when it is enabled. The rows
// themselves, each with the handler that runs the command, are the frame's command registry
// (main_window_commands.cpp); the bands below place them.

#include <QKeySequence>

#include <span>
#include <string_view>

namespace lexibor::app {

// When a command is enabled.
enum class Enabling {
    Always,       // whatever is open
    WithoutList,  // while no list is open: creating, opening and repairing lists
    WithList,     // while a list is open
    InListEditor, // while the list editor is the active window and the Find window is not
    ToUndo,       // undo: in the list editor while it holds a change that can be undone
    ByFocus,      // cut, copy and paste: by the focused box and the clipboard
};

struct CommandEntry {
    std::string_view name; // the tool name, also the QAction's object name
    std::string_view caption;
    std::string_view toolTip;
    std::string_view category;
    std::string_view statusText;
    Enabling enabling;
    QKeySequence shortcut = {};
    std::string_view themeIcon = {}; // freedesktop icon name; our own icon stands in for it
    bool ticked = false;             // shown with a tick that the command's handler toggles
};

// Whether a command of this rule is enabled before any list is opened.
constexpr bool enabledAtStart(Enabling enabling) {
    return enabling == Enabling::Always || enabling == Enabling::WithoutList;
}

// Whether the tool writes to the open list (saving, merging, deleting, quizzes that keep their
// answers): such tools stay off while the list is open for reading only.
bool changesList(std::string_view tool);

// A band of the command bar: its object name, its caption in the menu bar (empty for the toolbar
// and pop-ups) and its tools in order.
struct BandEntry {
    std::string_view name;
    std::string_view caption;
    std::span<const std::string_view> tools;
};

// The toolbar Band1.
const BandEntry& toolbarBand();
// The drop-down menus in menu-bar order: mnuFile, mnuEdit, mnuList, mnuQuiz, mnuWin, mnuHelp.
std::span<const BandEntry> menuBands();
// The clipboard pop-up mnuEdit1.
const BandEntry& clipboardPopupBand();

} // namespace lexibor::app

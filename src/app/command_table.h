#pragma once

// Every command of the program: its tool name, caption, tool tip, category, status text and
// whether it is enabled while no list is open. The menus, the toolbar and the pop-ups are all
// built from this one table.

#include <QKeySequence>

#include <optional>
#include <span>
#include <string_view>

namespace lexibor::app {

struct CommandEntry {
    std::string_view name;
    std::string_view caption;
    std::string_view toolTip;
    std::string_view category;
    std::string_view statusText;
    bool enabledAtStart;
    std::optional<QKeySequence::StandardKey> shortcut = std::nullopt;
    std::string_view themeIcon = {}; // freedesktop icon name; our own icon stands in for it
};

std::span<const CommandEntry> commandTable();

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

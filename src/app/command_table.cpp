/*
 * Holds the fixed tool lists that place commands in the toolbar, the six drop-down menus and the
 * clipboard pop-up, plus the list of tools that write to the open list. The bands name their tools
 * only by string, so each name must match a command's name. The command bar looks those names up
 * ignoring case, while changesList compares them exactly.
 */
#include "app/command_table.h"

#include <algorithm>
#include <array>

namespace lexibor::app {
namespace {

constexpr std::array<std::string_view, 23> toolbarTools{
    "new",     "open",        "close",   "save",     "edit",   "cut",     "copy",      "paste",
    "speak",   "find",        "sort",    "advanced", "delete", "General", "Adjective", "Noun",
    "Numeral", "Preposition", "Pronoun", "Verb",     "Review", "feed",    "stats"};
constexpr std::array<std::string_view, 15> fileTools{
    "new",    "open", "close", "save", "saveas", "repair", "restore", "import",
    "export", "edit", "mru1",  "mru2", "mru3",   "mru4",   "exit"};
constexpr std::array<std::string_view, 3> clipboardTools{"cut", "copy", "paste"};
constexpr std::array<std::string_view, 6> editTools{"undo",  "cut",   "copy",
                                                    "paste", "speak", "latin"};
constexpr std::array<std::string_view, 6> listTools{"find",  "sort",       "advanced",
                                                    "merge", "checkforms", "delete"};
constexpr std::array<std::string_view, 11> quizTools{"General",     "Adjective", "Noun", "Numeral",
                                                     "Preposition", "Pronoun",   "Verb", "Review",
                                                     "feed",        "stats",     "set"};
constexpr std::array<std::string_view, 4> windowTools{"tilehor", "tilever", "cascade", "icons"};
constexpr std::array<std::string_view, 2> helpTools{"contents", "about"};

// The quizzes from General to Review are listed here, but feed, stats and set are not, so those
// three stay on while the list is read-only.
constexpr std::array<std::string_view, 14> listChangingTools{
    "save",      "import", "merge",   "advanced",    "delete",  "undo", "General",
    "Adjective", "Noun",   "Numeral", "Preposition", "Pronoun", "Verb", "Review"};

// The toolbar and the pop-up have no menu-bar caption, so theirs is empty.
const BandEntry toolbar{"Band1", "", toolbarTools};
const std::array<BandEntry, 6> menus{{
    {"mnuFile", "&File", fileTools},
    {"mnuEdit", "&Edit", editTools},
    {"mnuList", "&List", listTools},
    {"mnuQuiz", "&Quiz", quizTools},
    {"mnuWin", "&Window", windowTools},
    {"mnuHelp", "&Help", helpTools},
}};
const BandEntry clipboardPopup{"mnuEdit1", "", clipboardTools};

} // namespace

const BandEntry& toolbarBand() {
    return toolbar;
}
std::span<const BandEntry> menuBands() {
    return menus;
}
const BandEntry& clipboardPopupBand() {
    return clipboardPopup;
}

// Compares case exactly, unlike CommandBar::action: "general" is not found where "General" is
// listed.
bool changesList(std::string_view tool) {
    return std::ranges::find(listChangingTools, tool) != listChangingTools.end();
}

} // namespace lexibor::app

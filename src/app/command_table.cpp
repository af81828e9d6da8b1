#include "app/command_table.h"

#include <array>

namespace lexibor::app {
namespace {

using Key = QKeySequence;

constexpr std::array<CommandEntry, 40> commands{{
    {"new", "&New List", "Create New Vocabulary List", "File", "Creates a new, blank file", true,
     Key::New, "document-new"},
    {"open", "&Open List", "Open Vocabulary List", "File", "Opens or finds a file", true, Key::Open,
     "document-open"},
    {"close", "&Close List", "Close List", "File", "", false, Key::Close, "window-close"},
    {"save", "&Save List", "Save Vocabulary List", "File", "Saves current active file", false,
     Key::Save, "document-save"},
    {"saveas", "Save &As....", "Save Vocabulary List As", "File", "Saves current active file",
     false, Key::SaveAs, "document-save-as"},
    {"repair", "&Repair List", "Repairs a Vocabulary List", "File", "", true},
    {"restore", "Restore &Backup...", "Restore a Backup of the List", "File",
     "Saves a backup of the open list as a new list", false, std::nullopt, "document-revert"},
    {"edit", "&Edit List", "Edit List", "File", "", false, std::nullopt, "accessories-text-editor"},
    {"mru1", "", "", "File", "", true},
    {"mru2", "", "", "File", "", true},
    {"mru3", "", "", "File", "", true},
    {"mru4", "", "", "File", "", true},
    {"exit", "E&xit", "Exit Program", "File", "Close all documents and exit", true, Key::Quit,
     "application-exit"},
    {"cut", "C&ut", "Cut", "Edit", "Cut selection to clipboard", false, Key::Cut, "edit-cut"},
    {"copy", "&Copy", "Copy", "Edit", "Copy selection to clipboard", false, Key::Copy, "edit-copy"},
    {"paste", "&Paste", "Paste", "Edit", "Paste clipboard contents into document", false,
     Key::Paste, "edit-paste"},
    {"speak", "&Speak", "Speak the Russian word (F5)", "Edit", "Says the Russian word aloud", true,
     std::nullopt, "audio-volume-high"},
    {"latin", "Type Russian with &Latin Keys", "Type Russian with Latin keys", "Edit",
     "Latin keys type Russian letters in Russian boxes", true},
    {"find", "&Find", "Find", "List", "Find a text string", false, Key::Find, "edit-find"},
    {"sort", "Sort", "Sort", "List", "", false, std::nullopt, "view-sort-ascending"},
    {"advanced", "&Advanced", "Advanced Options", "List", "", false},
    {"merge", "&Merge", "Merge with another List", "List", "", false},
    {"checkforms", "Check &Forms", "Check Stored Forms", "List",
     "Lists the stored forms the Russian dictionary doubts", false},
    {"delete", "&Delete Entry", "Delete Entry", "Edit", "", false, Key::Delete, "edit-delete"},
    {"General", "&General", "General Quiz", "Quiz", "", false},
    {"Adjective", "&Adjectives", "Adjectival Declension Quiz", "Quiz", "", false},
    {"Noun", "&Nouns", "Noun Declension Quiz", "Quiz", "", false},
    {"Numeral", "N&umerals", "Numeral Quiz", "Quiz", "", false},
    {"Preposition", "&Prepositions", "Prepositional Quiz", "Quiz", "", false},
    {"Pronoun", "P&ronouns", "Pronoun Quiz", "Quiz", "", false},
    {"Verb", "&Verbs", "Verbal Conjugations", "Quiz", "", false},
    {"Review", "Review &Due Words", "Review Due Words", "Quiz",
     "Quiz the words that are due for review", false, std::nullopt, "view-calendar-tasks"},
    {"feed", "&Feedback", "Feedback Quiz", "Quiz", "", false},
    {"set", "&Settings", "Quiz Options", "Quiz", "", true, Key::Preferences},
    {"tilehor", "Tile &Horizontally", "Tiles Windows Horizontally", "Window", "", true},
    {"tilever", "Tile &Vertically", "Tiles Windows Vertically", "Window", "", true},
    {"cascade", "&Cascade", "Cascade Windows", "Window", "", true},
    {"icons", "&Arrange Icons", "Arranges Icons", "Window", "", true},
    {"contents", "&Contents && Index", "Help Contents", "Help", "", true, Key::HelpContents,
     "help-contents"},
    {"about", "&About Lexibor's", "", "Help", "", true, std::nullopt, "help-about"},
}};

constexpr std::array<std::string_view, 22> toolbarTools{
    "new",     "open",        "close",   "save",     "edit",   "cut",     "copy",      "paste",
    "speak",   "find",        "sort",    "advanced", "delete", "General", "Adjective", "Noun",
    "Numeral", "Preposition", "Pronoun", "Verb",     "Review", "feed"};
constexpr std::array<std::string_view, 13> fileTools{"new",    "open",    "close", "save", "saveas",
                                                     "repair", "restore", "edit",  "mru1", "mru2",
                                                     "mru3",   "mru4",    "exit"};
constexpr std::array<std::string_view, 3> clipboardTools{"cut", "copy", "paste"};
constexpr std::array<std::string_view, 5> editTools{"cut", "copy", "paste", "speak", "latin"};
constexpr std::array<std::string_view, 6> listTools{"find",  "sort",       "advanced",
                                                    "merge", "checkforms", "delete"};
constexpr std::array<std::string_view, 10> quizTools{"General",     "Adjective", "Noun", "Numeral",
                                                     "Preposition", "Pronoun",   "Verb", "Review",
                                                     "feed",        "set"};
constexpr std::array<std::string_view, 4> windowTools{"tilehor", "tilever", "cascade", "icons"};
constexpr std::array<std::string_view, 2> helpTools{"contents", "about"};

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

std::span<const CommandEntry> commandTable() {
    return commands;
}
const BandEntry& toolbarBand() {
    return toolbar;
}
std::span<const BandEntry> menuBands() {
    return menus;
}
const BandEntry& clipboardPopupBand() {
    return clipboardPopup;
}

} // namespace lexibor::app

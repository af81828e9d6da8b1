/*
 * Defines the command registry behind MainWindow's commands: a table of 44 rows, each pairing a
 * CommandEntry with a plain function pointer that runs it. setupFrame hands the entries to the
 * command bar in this order. runCommand finds a row by a case-insensitive name match and calls its
 * handler with the frame and the row's own spelling of the name. Handlers either call a MainWindow
 * member or reach the list editor, find window, quiz or statistics windows through the frame. The
 * small helpers do nothing while no list editor is open.
 */
#include "app/main_window.h"

#include "app/list_lifecycle.h"
#include "app/services.h"
#include "app/word_exchange.h"
#include "browse/find_window.h"
#include "browse/list_editor.h"
#include "notice/about_window.h"
#include "quiz/windows/build_quiz.h"
#include "quiz/windows/options_window.h"
#include "stats/statistics_window.h"

#include <array>

namespace lexibor::app {
namespace {

// The list tools work on the list editor and do nothing while it is closed.
void sortListEditor(Frame& frame) {
    // ListEditor::of yields null while the frame shows no list editor, so the command then quietly
    // does nothing instead of failing.
    if (browse::ListEditor* editor = browse::ListEditor::of(frame)) {
        // Each run sets the order to Russian; repeating the command does not switch to another
        // order.
        editor->setOrder(store::EditorOrder::Russian);
    }
}

// Deletion goes through the editor, which knows its current row; without an editor there is no
// current row to delete.
void deleteCurrentWord(Frame& frame) {
    if (browse::ListEditor* editor = browse::ListEditor::of(frame)) {
        editor->deleteCurrentWord();
    }
}

// Undo reaches only the list editor's own changes, matching the Undo row's status text; with no
// editor open it has no effect.
void undoInListEditor(Frame& frame) {
    if (browse::ListEditor* editor = browse::ListEditor::of(frame)) {
        editor->undo();
    }
}

} // namespace

// The command registry: every command's row (caption, tool tip, category, status text, when it is
// enabled, shortcut, icon), with the handler that runs it. A handler gets the frame and the
// command's tool name.
std::span<const MainWindow::Command> MainWindow::commandRegistry() {
    using Key = QKeySequence;
    using enum Enabling;
    // The table is built once, on the first call. Every lambda captures nothing, so each converts
    // to the function pointer Command::run holds. Because they are written inside a MainWindow
    // member, they may use its private parts such as lifecycle_, mdiArea_ and services_. The quiz
    // rows pass their tool name, for example "Noun", on to buildQuiz, so one handler serves all
    // seven quiz kinds. The Enabling value in each row (WithList, WithoutList, InListEditor,
    // ByFocus, ToUndo, Always) is what closeList's setEnabled(Enabling::WithoutList, true) and the
    // command bar act on.
    static const std::array<Command, 44> registry{{
        {{"new", "&New List", "Create New Vocabulary List", "File", "Creates a new, blank file",
          WithoutList, Key::New, "document-new"},
         [](MainWindow& frame, const QString&) { frame.lifecycle_->newList(); }},
        {{"open", "&Open List", "Open Vocabulary List", "File", "Opens or finds a file",
          WithoutList, Key::Open, "document-open"},
         [](MainWindow& frame, const QString&) { frame.lifecycle_->openList(); }},
        {{"close", "&Close List", "Close List", "File", "", WithList, Key::Close, "window-close"},
         [](MainWindow& frame, const QString&) { frame.closeList(); }},
        {{"save", "&Save List", "Save Vocabulary List", "File", "Saves current active file",
          WithList, Key::Save, "document-save"},
         [](MainWindow& frame, const QString&) { frame.lifecycle_->save(); }},
        {{"saveas", "Save &As....", "Save Vocabulary List As", "File", "Saves current active file",
          WithList, Key::SaveAs, "document-save-as"},
         [](MainWindow& frame, const QString&) { frame.lifecycle_->saveAs(); }},
        {{"repair", "&Repair List", "Repairs a Vocabulary List", "File", "", WithoutList},
         [](MainWindow& frame, const QString&) { frame.lifecycle_->repair(); }},
        {{"restore",
          "Restore &Backup...",
          "Restore a Backup of the List",
          "File",
          "Saves a backup of the open list as a new list",
          WithList,
          {},
          "document-revert"},
         [](MainWindow& frame, const QString&) { frame.lifecycle_->restoreBackup(); }},
        {{"import",
          "&Import…",
          "Import Words",
          "File",
          "Adds the words of a CSV file or a KDE vocabulary document to the list",
          WithList,
          {},
          "document-import"},
         [](MainWindow& frame, const QString&) { frame.importWords(); }},
        {{"export",
          "Ex&port…",
          "Export Words",
          "File",
          "Writes the list's words into a CSV file",
          WithList,
          {},
          "document-export"},
         [](MainWindow& frame, const QString&) {
             // Text still being typed in a grid cell or an entry window is written into the list
             // first, so the CSV holds it too.
             frame.storePendingEdits();
             exportWords(frame);
         }},
        {{"edit", "&Edit List", "Edit List", "File", "", WithList, {}, "accessories-text-editor"},
         [](MainWindow& frame, const QString&) { frame.showListEditor(); }},
        {{"mru1", "", "", "File", "", WithoutList},
         [](MainWindow& frame, const QString& name) {
             // The slot number comes from the last character of the row's name: "mru3" gives
             // right(1) = "3", then toInt() = 3. This relies on the names holding a single digit,
             // which suits the four recent-file rows.
             frame.lifecycle_->openRecentFile(name.right(1).toInt());
         }},
        {{"mru2", "", "", "File", "", WithoutList},
         [](MainWindow& frame, const QString& name) {
             frame.lifecycle_->openRecentFile(name.right(1).toInt());
         }},
        {{"mru3", "", "", "File", "", WithoutList},
         [](MainWindow& frame, const QString& name) {
             frame.lifecycle_->openRecentFile(name.right(1).toInt());
         }},
        {{"mru4", "", "", "File", "", WithoutList},
         [](MainWindow& frame, const QString& name) {
             frame.lifecycle_->openRecentFile(name.right(1).toInt());
         }},
        {{"exit", "E&xit", "Exit Program", "File", "Close all documents and exit", Always,
          Key::Quit, "application-exit"},
         [](MainWindow& frame, const QString&) { frame.close(); }},
        {{"undo", "Un&do", "Undo", "Edit", "Undoes the last change made in the list editor", ToUndo,
          Key::Undo, "edit-undo"},
         [](MainWindow& frame, const QString&) { undoInListEditor(frame); }},
        {{"cut", "C&ut", "Cut", "Edit", "Cut selection to clipboard", ByFocus, Key::Cut,
          "edit-cut"},
         [](MainWindow& frame, const QString& name) { frame.clipboardCommand(name); }},
        {{"copy", "&Copy", "Copy", "Edit", "Copy selection to clipboard", ByFocus, Key::Copy,
          "edit-copy"},
         [](MainWindow& frame, const QString& name) { frame.clipboardCommand(name); }},
        {{"paste", "&Paste", "Paste", "Edit", "Paste clipboard contents into document", ByFocus,
          Key::Paste, "edit-paste"},
         [](MainWindow& frame, const QString& name) { frame.clipboardCommand(name); }},
        {{"speak", "&Speak", "Speak the Russian word (F5)", "Edit", "Says the Russian word aloud",
          Always, Key(Qt::Key_F5), "audio-volume-high"},
         [](MainWindow& frame, const QString&) { frame.speakRussian(); }},
        {{"latin",
          "Type Russian with &Latin Keys",
          "Type Russian with Latin keys",
          "Edit",
          "Latin keys type Russian letters in Russian boxes",
          Always,
          {},
          {},
          true},
         [](MainWindow& frame, const QString&) { frame.toggleLatinKeys(); }},
        {{"find", "&Find", "Find", "List", "Find a text string", InListEditor, Key::Find,
          "edit-find"},
         [](MainWindow& frame, const QString&) { browse::FindWindow::showFor(frame); }},
        {{"sort", "Sort", "Sort", "List", "", InListEditor, {}, "view-sort-ascending"},
         [](MainWindow& frame, const QString&) { sortListEditor(frame); }},
        {{"advanced", "&Advanced", "Advanced Options", "List", "", InListEditor, {}, {}, true},
         [](MainWindow& frame, const QString&) { frame.toggleAdvanced(); }},
        {{"merge", "&Merge", "Merge with another List", "List", "", WithList},
         [](MainWindow& frame, const QString&) { frame.lifecycle_->merge(); }},
        {{"checkforms", "Check F&orms", "Check Stored Forms", "List",
          "Lists the stored forms the Russian dictionary doubts", WithList},
         [](MainWindow& frame, const QString&) { frame.showCheckForms(); }},
        {{"delete", "&Delete Entry", "Delete Entry", "Edit", "", InListEditor, Key::Delete,
          "edit-delete"},
         [](MainWindow& frame, const QString&) { deleteCurrentWord(frame); }},
        {{"General", "&General", "General Quiz", "Quiz", "", WithList},
         [](MainWindow& frame, const QString& name) { quiz::buildQuiz(frame, name); }},
        {{"Adjective", "&Adjectives", "Adjectival Declension Quiz", "Quiz", "", WithList},
         [](MainWindow& frame, const QString& name) { quiz::buildQuiz(frame, name); }},
        {{"Noun", "&Nouns", "Noun Declension Quiz", "Quiz", "", WithList},
         [](MainWindow& frame, const QString& name) { quiz::buildQuiz(frame, name); }},
        {{"Numeral", "N&umerals", "Numeral Quiz", "Quiz", "", WithList},
         [](MainWindow& frame, const QString& name) { quiz::buildQuiz(frame, name); }},
        {{"Preposition", "&Prepositions", "Prepositional Quiz", "Quiz", "", WithList},
         [](MainWindow& frame, const QString& name) { quiz::buildQuiz(frame, name); }},
        {{"Pronoun", "P&ronouns", "Pronoun Quiz", "Quiz", "", WithList},
         [](MainWindow& frame, const QString& name) { quiz::buildQuiz(frame, name); }},
        {{"Verb", "&Verbs", "Verbal Conjugations", "Quiz", "", WithList},
         [](MainWindow& frame, const QString& name) { quiz::buildQuiz(frame, name); }},
        {{"Review",
          "Review &Due Words",
          "Review Due Words",
          "Quiz",
          "Quiz the words that are due for review",
          WithList,
          {},
          "view-calendar-tasks"},
         [](MainWindow& frame, const QString&) { quiz::reviewDueWords(frame); }},
        {{"feed", "&Feedback", "Feedback Quiz", "Quiz", "", WithList},
         [](MainWindow& frame, const QString&) { frame.showResults(); }},
        {{"stats",
          "S&tatistics",
          "Statistics",
          "Quiz",
          "Shows the list's progress: scores over time, grammar, memory",
          WithList,
          {},
          "office-chart-bar"},
         [](MainWindow& frame, const QString&) { stats::StatisticsWindow::showFor(frame); }},
        {{"set", "&Settings", "Quiz Options", "Quiz", "", Always, Key::Preferences},
         [](MainWindow& frame, const QString&) { quiz::OptionsWindow::showIn(frame); }},
        {{"tilehor", "Tile &Horizontally", "Tiles Windows Horizontally", "Window", "", Always},
         [](MainWindow& frame, const QString&) { frame.tileChildren(Qt::Horizontal); }},
        {{"tilever", "Tile &Vertically", "Tiles Windows Vertically", "Window", "", Always},
         [](MainWindow& frame, const QString&) { frame.tileChildren(Qt::Vertical); }},
        {{"cascade", "&Cascade", "Cascade Windows", "Window", "", Always},
         [](MainWindow& frame, const QString&) { frame.mdiArea_->cascadeSubWindows(); }},
        {{"icons", "&Arrange Icons", "Arranges Icons", "Window", "", Always},
         [](MainWindow& frame, const QString&) { frame.arrangeIcons(); }},
        {{"contents", "&Contents && Index", "Help Contents", "Help", "", Always, Key::HelpContents,
          "help-contents"},
         [](MainWindow& frame, const QString&) { frame.showHelpContents(); }},
        {{"about", "&About Lexibor's", "", "Help", "", Always, {}, "help-about"},
         [](MainWindow& frame, const QString&) {
             // The About window is a temporary shown modally; exec() blocks until it closes, and
             // the window is destroyed when the lambda returns.
             notice::AboutWindow(frame.services_, &frame).exec();
         }},
    }};
    // The span views the function-local static array, so it stays valid for the rest of the
    // program's run.
    return registry;
}

} // namespace lexibor::app

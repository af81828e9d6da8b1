/*
 * Tests the main window against the fake services of TestServices. File pickers answer from
 * env_.files.picks, and questions are answered from env_.questions.expect and recorded in asked.
 * Settings, sounds and notices are also kept where each test can read them back. Lists are built
 * and counted on disk through the store code, so a command's effect is judged by the words in the
 * file. A few tests also inject write faults, hold a list from another process or make its folder
 * immutable.
 */
#include "app/backup_plan.h"
#include "app/dictionary_notice.h"
#include "app/main_window.h"
#include "app/settings_store.h"
#include "entry/checking/form_dictionary.h"
#include "notice/notice_box.h"
#include "store/backups.h"
#include "store/list_file.h"
#include "support/damaged_pages.h"
#include "support/faulty_files.h"
#include "support/held_list.h"
#include "support/immutable.h"
#include "support/list_fixture.h"
#include "support/test_services.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace lexibor::app {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::fileBytes;
using ::testing::ElementsAre;

// Converts a filesystem path to the QString form the window and the settings use.
QString q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Each test gets a fresh TestServices and a MainWindow built on its services. env_ is declared
// first, so it is built before the window and destroyed after it.
class MainWindowTest : public ::testing::Test {
  protected:
    // A list built by the real code, with the given words.
    QString makeList(const std::string& name, std::initializer_list<const char*> words = {}) {
        const auto path = env_.dir / name;
        store::buildNewList(path);
        // Each word gets the meaning "meaning" and the type Noun, and save writes them before the
        // path is returned.
        store::OpenList list(path);
        for (const char* word : words) {
            addWord(list.database(), word, "meaning", "Noun");
        }
        list.save();
        return q(path);
    }

    void open(const QString& path) {
        // The path is queued before the command runs, because "open" takes its file from the fake
        // picker.
        env_.files.picks.push_back(path);
        window_.runCommand("open");
    }

    // Makes an unsaved change, as the grid or an entry window would.
    void changeList(const char* word = "новое") {
        // The word goes straight into the open list's database, and markChanged records it as
        // unsaved, which the close questions below rely on.
        addWord(window_.session().list().database(), word, "new", "Noun");
        window_.session().markChanged();
    }

    // A separate OpenList reads the file itself, so the count shows what was saved. -1 means the
    // query gave no value.
    int wordCount(const QString& path) {
        store::OpenList list(path.toStdString());
        return static_cast<int>(
            list.database().queryInteger("SELECT COUNT(*) FROM Master").value_or(-1));
    }

    bool enabled(const char* name) { return window_.commands().action(name)->isEnabled(); }

    // Returns the notice of the box shown now, or nullptr when no notice box is up.
    const notice::Notice* shownNotice() {
        notice::NoticeBox* box = window_.notices().current();
        return box ? &box->notice() : nullptr;
    }

    lexibor::testing::TestServices env_;
    MainWindow window_{env_.services};
};

TEST_F(MainWindowTest, StartsWithTheTitleCommandsAndBands) {
    EXPECT_EQ(window_.objectName(), "frmLexibor");
    EXPECT_EQ(window_.windowTitle(), "Lexibor's Vocabulary Builder");
    // Commands usable with no list open.
    for (const char* name : {"new", "open", "repair", "exit", "set", "tilehor", "tilever",
                             "cascade", "icons", "contents", "about"}) {
        EXPECT_TRUE(enabled(name)) << name;
    }
    // Commands that need an open list stay disabled until one is opened.
    for (const char* name :
         {"close",   "save",      "saveas",     "import",  "export",      "edit",    "cut",
          "copy",    "paste",     "find",       "sort",    "advanced",    "merge",   "delete",
          "General", "Adjective", "Noun",       "Numeral", "Preposition", "Pronoun", "Verb",
          "Review",  "feed",      "checkforms", "stats"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    // Looked up in capitals, the action still has the lower-case object name, so command names
    // ignore letter case.
    QAction* save = window_.commands().action("SAVE");
    EXPECT_EQ(save->objectName(), "save");
    EXPECT_EQ(save->text(), "&Save List");
    EXPECT_EQ(save->toolTip(), "Save Vocabulary List");
    EXPECT_EQ(save->statusTip(), "Saves current active file");

    QStringList toolbar;
    // Separators are skipped, so the expected string lists only commands, in toolbar order.
    for (QAction* action : window_.findChild<QToolBar*>("Band1")->actions()) {
        if (!action->isSeparator()) {
            toolbar << action->objectName();
        }
    }
    EXPECT_EQ(toolbar.join(' '), "new open close save edit cut copy paste speak find sort advanced "
                                 "delete General Adjective Noun Numeral Preposition Pronoun Verb "
                                 "Review feed stats");
    QStringList menus;
    for (QAction* entry : window_.menuBar()->actions()) {
        // Each entry pairs its menu's object name with its caption, access-key ampersand included.
        menus << entry->menu()->objectName() + "=" + entry->text();
    }
    EXPECT_EQ(menus.join(' '), "mnuFile=&File mnuEdit=&Edit mnuList=&List mnuQuiz=&Quiz "
                               "mnuWin=&Window mnuHelp=&Help");
}

// Alt and a letter picks one entry of an open menu only while no other entry has that letter.
TEST_F(MainWindowTest, NoTwoEntriesOfAMenuShareAnAccessKey) {
    for (QAction* entry : window_.menuBar()->actions()) {
        QStringList keys;
        for (QAction* action : entry->menu()->actions()) {
            // A doubled ampersand stands for a literal & and is dropped first, so only a single &
            // marks a key, and a trailing & marks nothing. For example, "Save && &Quit" gives the
            // key q.
            const QString text = QString(action->text()).replace("&&", "");
            const qsizetype marked = text.indexOf('&');
            if (marked >= 0 && marked + 1 < text.size()) {
                // Keys compare in lower case, because Alt with a letter does not depend on its
                // case.
                const QString key = text.mid(marked + 1, 1).toLower();
                EXPECT_FALSE(keys.contains(key))
                    << entry->text().toStdString() << " › " << action->text().toStdString();
                keys << key;
            }
        }
    }
}

TEST_F(MainWindowTest, EveryCommandPlaysItsSoundAndNamesIgnoreLetterCase) {
    const QString path = makeList("Verbs.mdb");
    env_.files.picks.push_back(path);
    window_.runCommand("OPEN");
    EXPECT_EQ(window_.windowTitle(), "Lexibor's Vocabulary Builder - Verbs");
    // Running the command plays MenuCommand before any other sound.
    EXPECT_EQ(env_.sounds.played.front(), "MenuCommand");
    // runCommand turns advanced on. QAction::trigger does nothing on a disabled action, so the
    // action is enabled before it is triggered to turn it off.
    window_.runCommand("Advanced");
    EXPECT_TRUE(window_.commands().action("advanced")->isChecked());
    window_.commands().setEnabled("advanced", true); // as while the list editor is active
    window_.commands().action("advanced")->trigger();
    EXPECT_FALSE(window_.commands().action("advanced")->isChecked());
}

TEST_F(MainWindowTest, NewBuildsOpensAndRemembersTheList) {
    const auto path = env_.dir / "Nouns.mdb";
    env_.files.picks.push_back(q(path));
    // The new list's path is the queued pick, taken under the picker titled "Create a Vocabulary
    // List".
    window_.runCommand("new");
    EXPECT_EQ(env_.files.titles, QStringList{"Create a Vocabulary List"});
    ASSERT_TRUE(window_.session().isOpen());
    EXPECT_EQ(window_.windowTitle(), "Lexibor's Vocabulary Builder - Nouns");
    // Register/1 holds the most recent list, so the newly built one goes there.
    EXPECT_EQ(env_.settings.read("Register", "1"), q(path));
    for (const char* name : {"save", "saveas", "close", "edit", "merge", "feed", "General", "Verb",
                             "Review", "checkforms"}) {
        EXPECT_TRUE(enabled(name)) << name;
    }
    // With a list open, the commands that would open or repair another list, and the first recent
    // entry, are disabled.
    for (const char* name : {"new", "open", "repair", "mru1"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
}

TEST_F(MainWindowTest, CreatingOverAnExistingFileAsksFirst) {
    const QString path = makeList("Old.mdb", {"кот"});
    env_.files.picks.push_back(path);
    // Answering No leaves the old file with its word and opens nothing. The question's default
    // button is No.
    env_.questions.expect("that filename is already being used", QMessageBox::No);
    window_.runCommand("new");
    ASSERT_EQ(env_.questions.asked.size(), 1u);
    EXPECT_EQ(env_.questions.asked[0].text, "Warning: that filename is already being used.\r\n"
                                            "Do you want to overwrite the old list.");
    EXPECT_EQ(env_.questions.asked[0].defaultButton, QMessageBox::No);
    EXPECT_FALSE(window_.session().isOpen());
    EXPECT_EQ(wordCount(path), 1);

    env_.files.picks.push_back(path);
    // Yes overwrites the file: the new list is empty, as the zero count after closing shows.
    env_.questions.expect("that filename is already being used", QMessageBox::Yes);
    window_.runCommand("new");
    ASSERT_TRUE(window_.session().isOpen());
    window_.runCommand("close");
    EXPECT_EQ(wordCount(path), 0);
}

TEST_F(MainWindowTest, AFileThatIsNotAListIsRefusedWithANoticeAndLeftAlone) {
    const auto path = env_.dir / "notes.mdb";
    // Plain text in a file with the list extension.
    lexibor::testing::writeFile(path, "shopping: bread, milk");
    open(q(path));
    EXPECT_FALSE(window_.session().isOpen());
    const notice::Notice* notice = shownNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, "Load a Vocabulary List");
    EXPECT_EQ(notice->message, q(path) + " is not a valid vocabulary list.");
    EXPECT_EQ(notice->icon, notice::NoticeIcon::Exclamation);
    EXPECT_EQ(notice->key, "valid");
    EXPECT_EQ(notice->helpContext, 250);
    // The refused file keeps its bytes and does not enter the recent list.
    EXPECT_EQ(fileBytes(path), "shopping: bread, milk");
    EXPECT_TRUE(env_.settings.read("Register", "1").isEmpty());
}

// A list named on the command line goes the open command's way: the same checks and notices. A
// name with no file behind it is told as missing, and nothing is made under it.
TEST_F(MainWindowTest, AListNamedAtStartOpensAsTheOpenCommandOpensIt) {
    const auto missing = env_.dir / "Lost.mdb";
    // openListFile is the way a name from the command line takes, and no file picker is shown, as
    // the empty titles below confirm.
    window_.openListFile(q(missing));
    EXPECT_FALSE(window_.session().isOpen());
    ASSERT_TRUE(shownNotice());
    EXPECT_EQ(shownNotice()->title, "Load a Vocabulary List");
    EXPECT_EQ(shownNotice()->message, q(missing) + " does not exist.");
    EXPECT_FALSE(std::filesystem::exists(missing));

    const auto notAList = env_.dir / "notes.mdb";
    lexibor::testing::writeFile(notAList, "shopping: bread, milk");
    window_.openListFile(q(notAList));
    EXPECT_FALSE(window_.session().isOpen());
    ASSERT_TRUE(shownNotice());
    EXPECT_EQ(shownNotice()->title, "Load a Vocabulary List");
    EXPECT_EQ(shownNotice()->message, q(notAList) + " is not a valid vocabulary list.");
    EXPECT_TRUE(env_.files.titles.isEmpty()) << "no dialog is shown";

    const QString list = makeList("Verbs.mdb", {"читать"});
    // A valid list opened this way is remembered, and the commands change just as after "open".
    window_.openListFile(list);
    ASSERT_TRUE(window_.session().isOpen());
    EXPECT_EQ(window_.windowTitle(), "Lexibor's Vocabulary Builder - Verbs");
    EXPECT_EQ(env_.settings.read("Register", "1"), list);
    EXPECT_FALSE(enabled("open"));
    EXPECT_TRUE(enabled("close"));
}

// One answer to the save question, whether the list is still open afterwards, and the word count
// found in the file at the end.
struct CloseCase {
    QMessageBox::StandardButton answer;
    bool stillOpen;
    int wordsKept;
};

TEST_F(MainWindowTest, ClosingWithChangesAsksYesNoOrCancel) {
    // Yes saves the added word (2 words), No discards it (1 word), and Cancel keeps the list open
    // with its change.
    for (const CloseCase& c :
         {CloseCase{QMessageBox::Yes, false, 2}, CloseCase{QMessageBox::No, false, 1},
          CloseCase{QMessageBox::Cancel, true, 2}}) {
        // Each answer gets its own file, named after the button's value, so the three rounds never
        // share a list.
        const QString path = makeList("List" + std::to_string(c.answer) + ".mdb", {"кот"});
        open(path);
        changeList();
        // Earlier rounds' questions are cleared, so asked[0] is this round's close question.
        env_.questions.asked.clear();
        env_.questions.expect("Do you want to save", c.answer);
        window_.runCommand("close");
        ASSERT_EQ(env_.questions.asked.size(), 1u);
        EXPECT_EQ(env_.questions.asked[0].text, "Do you want to save the changes made to " +
                                                    QString("List%1").arg(c.answer) + "?");
        EXPECT_EQ(window_.session().isOpen(), c.stillOpen);
        // After Cancel the list is saved and closed by hand, so the next round starts with nothing
        // open and this file holds both words.
        if (c.stillOpen) {
            EXPECT_TRUE(enabled("close"));
            EXPECT_TRUE(window_.session().isChanged());
            window_.session().save();
            window_.runCommand("close");
        } else {
            EXPECT_EQ(window_.windowTitle(), "Lexibor's Vocabulary Builder");
            EXPECT_TRUE(enabled("open"));
        }
        EXPECT_EQ(wordCount(path), c.wordsKept);
    }
}

TEST_F(MainWindowTest, ClosingWithoutChangesAsksNothingAndSaveTwiceIsHarmless) {
    open(makeList("Quiet.mdb"));
    // A second save with nothing changed must neither fail nor ask anything.
    window_.runCommand("save");
    window_.runCommand("save");
    window_.runCommand("close");
    EXPECT_TRUE(env_.questions.asked.empty());
    EXPECT_EQ(window_.windowTitle(), "Lexibor's Vocabulary");
}

TEST_F(MainWindowTest, SaveAsMakesTheCopyTheOpenList) {
    const QString original = makeList("Original.mdb", {"кот"});
    open(original);
    // The change is pending when Save As runs, so both the original and the copy end with two
    // words.
    changeList("пёс");
    const auto copy = env_.dir / "New.mdb";
    env_.files.picks.push_back(q(copy));
    window_.runCommand("saveas");
    EXPECT_EQ(window_.windowTitle(), "Lexibor's Vocabulary Builder - New");
    // The copy becomes the most recent list, and the original moves down to the second entry.
    EXPECT_EQ(env_.settings.read("Register", "1"), q(copy));
    EXPECT_EQ(env_.settings.read("Register", "2"), original);
    EXPECT_FALSE(window_.session().isChanged());
    window_.runCommand("close");
    EXPECT_EQ(wordCount(q(copy)), 2);
    EXPECT_EQ(wordCount(original), 2) << "the pending changes were saved first";
}

TEST_F(MainWindowTest, RepairKeepsTheWordsAndRefusesFilesThatAreNotLists) {
    // Damaging the Settings table's root page makes checkListFile reject the file, while the words
    // stay recoverable, as the count of 2 after repair shows.
    const QString path = makeList("Damaged.mdb", {"кот", "пёс"});
    // The page of the version marker is damaged, so the list can no longer be opened.
    lexibor::testing::flipByteInPage(path.toStdString(),
                                     lexibor::testing::rootPageOf(path.toStdString(), "Settings"));
    ASSERT_EQ(store::checkListFile(path.toStdString()), store::FileCheck::NotAList);
    env_.files.picks.push_back(path);
    window_.runCommand("repair");
    ASSERT_TRUE(shownNotice());
    EXPECT_EQ(shownNotice()->message, path + " has been repaired.");
    EXPECT_EQ(shownNotice()->key, "repair");
    EXPECT_EQ(wordCount(path), 2);
    // Repair leaves the list closed; it still has to be opened.
    EXPECT_FALSE(window_.session().isOpen()) << "a repaired list is not opened";

    const auto text = env_.dir / "text.mdb";
    // A file that is no database at all is refused and left byte for byte as it was.
    lexibor::testing::writeFile(text, "not a list");
    env_.files.picks.push_back(q(text));
    window_.runCommand("repair");
    EXPECT_EQ(shownNotice()->message, q(text) + " is not a valid vocabulary list.");
    EXPECT_EQ(fileBytes(text), "not a list");
}

TEST_F(MainWindowTest, CheckFormsShowsTheDoubtfulFormsOfTheOpenList) {
    const QString path = makeList("Verbs.mdb");
    {
        store::OpenList list(path.toStdString());
        const std::int64_t id = addWord(list.database(), "видеть", "to see", "Verb");
        // A verb row with the form видею gives the checker exactly one doubtful form to list.
        list.database()
            .prepare("INSERT INTO Verb (Word_ID, Perfect, Ya) VALUES (?1, 1, ?2)")
            .bind(1, id)
            .bind(2, std::string_view("видею"))
            .run();
        list.save();
    }
    open(path);
    QString shown;
    int rows = -1;
    // The dialog is modal, so runCommand returns only after it closes. A zero-delay timer runs
    // inside its event loop, reads its name and row count, and closes it.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        shown = dialog->objectName();
        rows = dialog->findChild<QTableWidget*>("grdForms")->rowCount();
        dialog->close();
    });
    window_.runCommand("checkforms");
    EXPECT_EQ(shown, "frmCheckForms");
    EXPECT_EQ(rows, 1);
}

TEST(DictionaryNotice, SaysOnceThatTheRussianDictionaryIsMissing) {
    lexibor::testing::TestServices env;
    notice::Notices notices(env.settings, env.sounds);
    entry::FormDictionary missing("/nonexistent/ru_RU");
    QObject context;
    // Loading from a path with no dictionary files makes tellWhenMissing show a notice titled
    // "Russian Dictionary".
    tellWhenMissing(missing, notices, context);
    missing.loadNow();
    const notice::NoticeBox* told = notices.current();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->notice().title, "Russian Dictionary");
    // Later loads, immediate or started in the background, leave the same box current, so the
    // notice is told once.
    missing.loadNow();
    missing.startLoading();
    EXPECT_EQ(notices.current(), told) << "no second notice";
}

TEST_F(MainWindowTest, MergeBringsTheOtherWordsAndRefusesTheListItself) {
    const QString into = makeList("Into.mdb", {"кот"});
    const QString other = makeList("Other.mdb", {"дом", "лес"});
    open(into);
    changeList("пёс");
    // Picking the open list itself is refused with a question, and the unsaved word stays pending.
    env_.files.picks.push_back(into);
    env_.questions.expect("cannot be merged into itself");
    window_.runCommand("merge");
    ASSERT_EQ(env_.questions.asked.size(), 1u);
    EXPECT_EQ(env_.questions.asked[0].text, "A list cannot be merged into itself.");
    EXPECT_TRUE(window_.session().isChanged()) << "the pending changes stay pending";

    env_.files.picks.push_back(other);
    // The merge leaves no pending change, and the other list brings its two words: 1 saved + 1
    // pending + 2 = 4.
    window_.runCommand("merge");
    // The picker title carries the open list's name, Into.
    EXPECT_EQ(env_.files.titles.back(), "Merge Into With Another Vocabulary List");
    ASSERT_TRUE(shownNotice());
    EXPECT_EQ(shownNotice()->message, other + " has been merged into Into.");
    EXPECT_FALSE(window_.session().isChanged());
    window_.runCommand("close");
    EXPECT_EQ(wordCount(into), 4);
}

TEST_F(MainWindowTest, RecentFilesMoveToTheTopAndShowAtMostFour) {
    QStringList lists;
    for (const char* name : {"A.mdb", "B.mdb", "C.mdb", "D.mdb", "E.mdb"}) {
        lists << makeList(name);
    }
    // Each list is opened and closed at once, so only the recent-file order changes between
    // checks.
    auto openAndClose = [&](const QString& path) {
        open(path);
        window_.runCommand("close");
    };
    // Only visible mru entries are read, and each shown entry must stay enabled with no list open.
    auto captions = [&] {
        QStringList shown;
        for (const char* name : {"mru1", "mru2", "mru3", "mru4"}) {
            QAction* entry = window_.commands().action(name);
            if (entry->isVisible()) {
                shown << entry->text();
                EXPECT_TRUE(entry->isEnabled()) << name << " usable after Close List";
            }
        }
        return shown.join(' ');
    };
    openAndClose(lists[0]);
    openAndClose(lists[1]);
    // The latest list comes first: B, then A.
    EXPECT_EQ(captions(), "&1 B &2 A");
    openAndClose(lists[0]);
    // Reopening A, the second entry, puts it back on top.
    EXPECT_EQ(captions(), "&1 A &2 B") << "the second entry swaps with the first";
    for (int i = 2; i < 5; ++i) {
        openAndClose(lists[i]);
    }
    // After C, D and E the order is E D C A, and B, now fifth, is out of view.
    EXPECT_EQ(captions(), "&1 E &2 D &3 C &4 A") << "a fifth list drops the oldest from view";

    // MRU3 is C here; the command name ignores case.
    window_.runCommand("MRU3");
    EXPECT_EQ(window_.windowTitle(), "Lexibor's Vocabulary Builder - C");
    window_.runCommand("close");

    std::filesystem::remove(lists[3].toStdString());
    // A listed file that was removed gives a "gone" notice instead of opening.
    window_.runCommand("mru3"); // D, now gone
    ASSERT_TRUE(shownNotice());
    EXPECT_EQ(shownNotice()->message, lists[3] + " no longer exists.");
    EXPECT_EQ(shownNotice()->key, "gone");

    env_.settings.write("Register", "2", "");
    openAndClose(lists[4]);
    EXPECT_EQ(captions(), "&1 E &2 C") << "entries after an empty key stay hidden";
}

TEST_F(MainWindowTest, AListInUseByAnotherProgramIsRefusedAsInUse) {
    const QString path = makeList("Shared.mdb");
    // The list is held by another process only while open runs, so the refusal comes from that
    // hold.
    lexibor::testing::whileHeldByAnotherProcess(path.toStdString(), [&] { open(path); });
    EXPECT_FALSE(window_.session().isOpen());
    ASSERT_TRUE(shownNotice());
    EXPECT_EQ(shownNotice()->message, path + " is in use by another program.");
    EXPECT_EQ(shownNotice()->key, "inuse");
}

// A line edit in a child window, focused in the active frame, serves as the box the clipboard
// commands act on.
TEST_F(MainWindowTest, ClipboardCommandsFollowTheFocusedBoxAndTheClipboard) {
    window_.show();
    auto* box = new QLineEdit("книга");
    window_.childArea().addSubWindow(box)->show();
    QApplication::setActiveWindow(&window_);
    box->setFocus();
    QApplication::clipboard()->clear();
    // updateClipboardCommands is called by hand after each change, so the enabled state matches
    // the clipboard and the selection at that moment.
    window_.updateClipboardCommands();
    EXPECT_FALSE(enabled("paste")) << "nothing to paste";
    EXPECT_FALSE(enabled("copy"));
    // Selecting the first three letters, кни, enables cut and copy.
    box->setSelection(0, 3);
    window_.updateClipboardCommands();
    EXPECT_TRUE(enabled("cut"));
    EXPECT_TRUE(enabled("copy"));
    window_.runCommand("cut");
    EXPECT_EQ(QApplication::clipboard()->text(), "кни");
    EXPECT_EQ(box->text(), "га");
    EXPECT_TRUE(enabled("paste"));
    // Pasting at position 2, after "га", appends the cut text, giving "гакни".
    box->setCursorPosition(2);
    window_.runCommand("paste");
    EXPECT_EQ(box->text(), "гакни");
}

// A save the engine refuses while keeping the changes (here a row that breaks a reference
// checked at the commit) leaves them pending, and closing offers to keep them elsewhere.
TEST_F(MainWindowTest, AFailedSaveKeepsTheChangesAndClosingOffersSaveAsDiscardOrCancel) {
    const QString path = makeList("Kept.mdb", {"кот"});
    const QString elsewhere = q(env_.dir / "Elsewhere.mdb");
    open(path);
    changeList("пёс");
    // The lambda is kept because the same broken row is added again after the list is reopened;
    // the row refers to a Topic id 7 that has no row.
    const auto breakAReference = [this] {
        window_.session().list().database().execute(
            "CREATE TABLE Topic (Id INTEGER PRIMARY KEY);"
            "CREATE TABLE Note (Topic INTEGER REFERENCES Topic DEFERRABLE INITIALLY DEFERRED);"
            "INSERT INTO Note VALUES (7)");
    };
    breakAReference();
    env_.questions.expect("Kept could not be saved. Your changes are still here");
    window_.runCommand("save");
    EXPECT_TRUE(window_.session().isChanged());

    // Closing asks to save, the save fails again, and a third question offers Save As, Discard or
    // Cancel. Cancel makes closeList return false with the change kept.
    env_.questions.expect("Do you want to save the changes made to Kept?", QMessageBox::Yes);
    env_.questions.expect("Keep your changes in another list with Save As", QMessageBox::Cancel);
    EXPECT_FALSE(window_.closeList());
    EXPECT_TRUE(window_.session().isChanged());
    ASSERT_EQ(env_.questions.asked.size(), 3u);
    EXPECT_EQ(env_.questions.asked[2].buttons,
              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);

    env_.questions.expect("Do you want to save the changes made to Kept?", QMessageBox::Yes);
    // With Save, the picked file gets both words, while the original keeps only its saved one.
    env_.questions.expect("Keep your changes in another list with Save As", QMessageBox::Save);
    env_.files.picks.push_back(elsewhere);
    ASSERT_TRUE(window_.closeList());
    EXPECT_EQ(wordCount(elsewhere), 2);
    EXPECT_EQ(wordCount(path), 1);

    open(path);
    changeList("пёс");
    breakAReference();
    env_.questions.expect("Do you want to save the changes made to Kept?", QMessageBox::Yes);
    // Discard closes without saving, so the file keeps its one word.
    env_.questions.expect("Keep your changes in another list with Save As", QMessageBox::Discard);
    ASSERT_TRUE(window_.closeList());
    EXPECT_EQ(wordCount(path), 1);
}

// A full disk makes the engine undo what it could not save; the message says so, and the
// windows show the list as it was saved.
TEST_F(MainWindowTest, ASaveOnAFullDiskSaysTheChangesWereLost) {
    // Installs the FaultyFiles hook, so the later arm call can make a file call to the list fail.
    lexibor::testing::FaultyFiles::install();
    const QString path = makeList("Full.mdb", {"кот"});
    open(path);
    changeList("пёс");
    // The armed fault fails a write to Full.mdb with SQLITE_FULL.
    lexibor::testing::FaultyFiles::arm({lexibor::testing::FileCall::Write, "Full.mdb", 1,
                                        lexibor::testing::FileFault::Action::Fail, SQLITE_FULL,
                                        true});
    env_.questions.expect("Full could not be saved, and the changes made since it was last "
                          "saved were lost.");
    window_.runCommand("save");
    lexibor::testing::FaultyFiles::disarm();
    // The question also carries SQLite's own text for a full disk.
    EXPECT_THAT(env_.questions.asked.back().text.toStdString(),
                ::testing::HasSubstr("database or disk is full"));
    // After the engine's undo the list counts as unchanged, and the file holds only the saved
    // word.
    EXPECT_FALSE(window_.session().isChanged());
    ASSERT_TRUE(window_.closeList());
    EXPECT_EQ(wordCount(path), 1);
}

TEST_F(MainWindowTest, AListThatCannotBeWrittenOpensReadOnlyWithOnlySaveAsToKeepIt) {
    std::filesystem::create_directory(env_.dir / "locked");
    const QString path = makeList("locked/Fixed.mdb", {"кот"});
    {
        // An immutable folder stops writes to the list. Where that right is missing, the test is
        // skipped.
        const lexibor::testing::Immutable locked(env_.dir / "locked");
        if (!locked.applied()) {
            GTEST_SKIP() << "no right to make files immutable here";
        }
        open(path);
        ASSERT_TRUE(window_.session().isOpen());
        EXPECT_EQ(window_.windowTitle(), "Lexibor's Vocabulary Builder - Fixed [read-only]");
        ASSERT_TRUE(shownNotice());
        EXPECT_THAT(shownNotice()->message.toStdString(),
                    ::testing::HasSubstr("Fixed is open for reading only: its folder"));
        // Commands that would change the list are disabled, while Save As and Export stay enabled.
        for (const char* name :
             {"save", "import", "merge", "General", "Noun", "Review", "delete", "advanced"}) {
            EXPECT_FALSE(enabled(name)) << name;
        }
        EXPECT_TRUE(enabled("saveas"));
        EXPECT_TRUE(enabled("export"));
        auto* grid = window_.findChild<QTableView*>();
        ASSERT_TRUE(grid);
        // The grid's cells are not editable either.
        EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable);

        env_.files.picks.push_back(q(env_.dir / "Free.mdb"));
        // Save As runs while the folder is still locked, and the copy lands outside it, free to
        // write.
        window_.runCommand("saveas");
    }
    EXPECT_EQ(window_.windowTitle(), "Lexibor's Vocabulary Builder - Free");
    EXPECT_TRUE(enabled("save"));
    changeList("пёс");
    window_.runCommand("save");
    // The plan comes from the test's settings, so listBackups looks where the window kept the
    // copy's backup.
    const store::BackupPlan plan = backupPlan(env_.settings);
    EXPECT_EQ(store::listBackups(plan, (env_.dir / "Free.mdb")).size(), 1u)
        << "the first save of a session keeps the list as it was";
    ASSERT_TRUE(window_.closeList());
    EXPECT_EQ(wordCount(q(env_.dir / "Free.mdb")), 2);
}

TEST_F(MainWindowTest, RestoreBackupSavesTheChosenBackupAsANewListAndOpensIt) {
    const QString path = makeList("Daily.mdb", {"кот"});
    const QString restored = q(env_.dir / "Restored.mdb");
    open(path);
    // Before any save there is no backup to offer, and a notice says so.
    window_.runCommand("restore");
    ASSERT_TRUE(shownNotice());
    EXPECT_EQ(shownNotice()->message,
              "Daily has no backups yet: one is kept before the first save of every session.");

    changeList("пёс");
    window_.runCommand("save"); // keeps the list as it was, with one word
    changeList("ёж");
    std::shared_ptr<QStringList> listed;
    // The backup picker is modal. A zero-delay timer records the word counts in column 1 and
    // confirms the first backup with OK. The list is shared so the timer's copy stays valid after
    // this lambda returns.
    const auto pickFirstBackup = [&listed] {
        listed = std::make_shared<QStringList>();
        QTimer::singleShot(0, [listed] {
            QWidget* picker = QApplication::activeModalWidget();
            ASSERT_TRUE(picker && picker->objectName() == "frmBackups");
            auto* backups = picker->findChild<QTreeWidget*>("lstBackups");
            for (int i = 0; i < backups->topLevelItemCount(); ++i) {
                *listed << backups->topLevelItem(i)->text(1);
            }
            picker->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    };
    pickFirstBackup();
    env_.files.picks.push_back(path);
    // Picking the open list's own file is refused even after agreeing to overwrite, and the
    // pending change stays.
    env_.questions.expect("that filename is already being used", QMessageBox::Yes);
    env_.questions.expect("is the open list. Choose a new name");
    window_.runCommand("restore");
    EXPECT_EQ(*listed, QStringList{"1 word"});
    EXPECT_TRUE(window_.session().isChanged());

    pickFirstBackup();
    env_.files.picks.push_back(restored);
    // Restoring under a new name closes the current list first. No drops the unsaved ёж, so Daily
    // keeps two words and Restored gets one.
    env_.questions.expect("Do you want to save the changes made to Daily?", QMessageBox::No);
    window_.runCommand("restore");
    EXPECT_EQ(window_.windowTitle(), "Lexibor's Vocabulary Builder - Restored");
    ASSERT_TRUE(window_.closeList());
    EXPECT_EQ(wordCount(restored), 1);
    EXPECT_EQ(wordCount(path), 2);
}

TEST_F(MainWindowTest, ShutDownAsksAboutUnsavedChanges) {
    const QString path = makeList("Exit.mdb");
    open(path);
    changeList();
    env_.questions.expect("Do you want to save", QMessageBox::Cancel);
    // Cancel makes close return false, keeping the window and its list open.
    EXPECT_FALSE(window_.close());
    EXPECT_TRUE(window_.session().isOpen());
    env_.questions.expect("Do you want to save", QMessageBox::No);
    // No lets the window close without saving, so the file keeps no words.
    EXPECT_TRUE(window_.close());
    EXPECT_EQ(wordCount(path), 0);
}

} // namespace
} // namespace lexibor::app

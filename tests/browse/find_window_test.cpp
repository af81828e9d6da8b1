/*
 * Tests the Find Word window over a six-word list that the fixture opens in the editor. Each test
 * reaches the window through FindWindow::of on the main window. It drives the window through the
 * search box, the two language buttons and the Find and Cancel buttons. findNext types a pattern,
 * presses Find and reads which row the editor moved to. noticeText reads any "Search Failed"
 * notice and dismisses it. Other tests check how keys are routed, when the list tools are enabled,
 * and that each way of closing the window removes it.
 */
#include "browse/find_window.h"
#include "browse_fixture.h"

#include <QClipboard>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace lexibor::browse {
namespace {

using notice::NoticeIcon;

// Editor rows: 0 стена, 1 стол, 2 столы, 3 стул, 4 чей-то, 5 читать.
class FindWindowTest : public lexibor::testing::BrowseTest {
  protected:
    // The words are given out of order; the editor shows them in Russian order, and every expected
    // word below relies on that order.
    void SetUp() override {
        BrowseTest::SetUp();
        openList({{"стул", "chair", "Noun"},
                  {"стол", "table", "Noun"},
                  {"читать", "to read", "Verb"},
                  {"стена", "wall", "Noun"},
                  {"столы", "reading tables", "Noun"},
                  {"чей-то", "somebody's", "Pronoun"}});
    }

    // Opens the window through the same command as the menu; later code looks the window up again
    // with FindWindow::of rather than keeping this reference.
    FindWindow& openFind() {
        window_.runCommand("find");
        FindWindow* find = FindWindow::of(window_);
        EXPECT_NE(find, nullptr);
        return *find;
    }

    // Types the pattern (when given), picks the language and presses Find; returns the Russian
    // of the editor's current row afterwards.
    QString findNext(const QString& pattern, bool russian = true) {
        FindWindow& find = *FindWindow::of(window_);
        auto& box = find.searchBox();
        // Only a different text is written, so repeating the same pattern continues from the last
        // match instead of counting as a new pattern.
        if (box.text() != pattern) {
            box.setText(pattern);
        }
        // optLang0 searches the Russian; optLang1 searches the English and the word type, as the
        // English cases below show.
        find.findChild<QRadioButton*>(russian ? "optLang0" : "optLang1")->setChecked(true);
        QTest::mouseClick(find.findChild<QPushButton*>("cmdFind"), Qt::LeftButton);
        return currentRussian();
    }

    // Returns empty when no notice is shown. Otherwise it checks the title, icon, key and help
    // context that every failed search carries, then closes the notice.
    QString noticeText() {
        const notice::Notice* notice = shownNotice();
        if (!notice) {
            return {};
        }
        EXPECT_EQ(notice->title, "Search Failed");
        EXPECT_EQ(notice->icon, NoticeIcon::Question);
        EXPECT_EQ(notice->key, "Find");
        EXPECT_EQ(notice->helpContext, 0);
        const QString text = notice->message;
        window_.notices().current()->close();
        // The closed notice is deleted later; flushing deferred deletes here makes it gone before
        // the next search.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return text;
    }
};

TEST_F(FindWindowTest, OpensAsTheSmallTopmostFindWordWindow) {
    FindWindow& find = openFind();
    EXPECT_EQ(find.objectName(), "frmFind");
    EXPECT_EQ(find.windowTitle(), "Find Word");
    EXPECT_TRUE(find.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(find.pos(), QPoint(312, 123));
    EXPECT_EQ(find.findChild<QGroupBox*>("Frame1")->title(), "Language");
    EXPECT_TRUE(find.findChild<QRadioButton*>("optLang0")->isChecked());
    EXPECT_EQ(find.findChild<QPushButton*>("cmdFind")->text(), "&Find");
    EXPECT_EQ(find.findChild<QPushButton*>("CmdCancel")->text(), "&Cancel");
    EXPECT_EQ(find.searchBox().font().family(), "Times New Roman");
    // A second find command reuses the open window rather than opening another.
    window_.runCommand("find");
    EXPECT_EQ(FindWindow::of(window_), &find);
    QTest::mouseClick(find.findChild<QPushButton*>("CmdCancel"), Qt::LeftButton);
    EXPECT_EQ(FindWindow::of(window_), nullptr);
}

// The window's access keys are its own even though the main window's menu bar stays live
// beside it: Alt+F finds rather than opening the File menu, Alt+G chooses English, Alt+I goes
// back to the box; a key of no control of the window (Alt+E, Edit) is left to the menu bar.
TEST_F(FindWindowTest, AccessKeysPressTheWindowsOwnControls) {
    FindWindow& find = openFind();
    QLineEdit& box = find.searchBox();
    // As the window system delivers a key: first offered to shortcuts, then pressed in the
    // control that has the focus.
    auto press = [](QWidget* focus, Qt::Key key) {
        // A key is first offered as a shortcut override; only a claimed key gets its key press,
        // and the return value says whether the window claimed it.
        QKeyEvent claim(QEvent::ShortcutOverride, key, Qt::AltModifier);
        QApplication::sendEvent(focus, &claim);
        if (claim.isAccepted()) {
            QKeyEvent keyPress(QEvent::KeyPress, key, Qt::AltModifier);
            QApplication::sendEvent(focus, &keyPress);
        }
        return claim.isAccepted();
    };
    // Alt+G picks English, so "table" then finds стол through its English.
    EXPECT_TRUE(press(&box, Qt::Key_G));
    EXPECT_TRUE(find.findChild<QRadioButton*>("optLang1")->isChecked());
    box.setText("table");
    EXPECT_TRUE(press(&box, Qt::Key_F));
    EXPECT_EQ(currentRussian(), "стол");
    EXPECT_TRUE(press(find.findChild<QRadioButton*>("optLang0"), Qt::Key_I));
    EXPECT_EQ(find.focusWidget(), &box);
    // Alt+E matches no control of this window, so the window leaves it unclaimed for the menu bar.
    EXPECT_FALSE(press(&box, Qt::Key_E));
}

TEST_F(FindWindowTest, EachFindMovesToTheNextMatchThenSaysThereAreNoMoreAndStartsAgain) {
    openFind();
    // "ст*" matches rows 0 to 3. The first Find lands on row 0 itself and each later Find moves
    // one match on. The fifth Find finds nothing past стул, stays there and shows the "no more"
    // notice. The sixth starts again at стена.
    EXPECT_EQ(findNext("ст*"), "стена");
    EXPECT_EQ(findNext("ст*"), "стол");
    EXPECT_EQ(findNext("ст*"), "столы");
    EXPECT_EQ(findNext("ст*"), "стул");
    EXPECT_EQ(noticeText(), "");
    EXPECT_EQ(findNext("ст*"), "стул");
    EXPECT_EQ(noticeText(), "There are no more occurrences of ст*.");
    EXPECT_EQ(findNext("ст*"), "стена");
}

TEST_F(FindWindowTest, PatternsMatchTheWholeTextIgnoringLetterCase) {
    struct Case {
        const char* pattern;
        bool russian;
        const char* found; // the Russian of the word found, or empty for none
    };
    const Case cases[] = {
        {"СТОЛ", true, "стол"},       {"стол?", true, "столы"},
        {"  стул ", true, "стул"},    {"ол", true, ""},
        {"to read", false, "читать"}, {"*read*", false, "столы"},
        {"reading", false, ""},       {"noun", false, "стена"},
        {"Verb", false, "читать"},    {"somebody's", false, "чей-то"},
        {"*'s", false, "чей-то"},     {"' OR '1'='1", false, ""},
        {"ч[ае]*", true, "чей-то"},   {"[!с]*", true, "чей-то"},
    };
    openFind();
    for (const Case& c : cases) {
        grid().setCurrentIndex(model().index(5, 0));
        // Clearing the box makes every pattern a change, so each search starts at the first word;
        // "*read*" therefore reaches столы (row 2) before читать (row 5).
        FindWindow::of(window_)->searchBox().clear();
        const QString found = findNext(c.pattern, c.russian);
        const QString notice = noticeText();
        if (*c.found) {
            EXPECT_EQ(found, c.found) << c.pattern;
            EXPECT_EQ(notice, "") << c.pattern;
        } else {
            // A miss quotes the pattern trimmed of spaces.
            EXPECT_EQ(notice, QString("Sorry, %1 was not found.").arg(QString(c.pattern).trimmed()))
                << c.pattern;
        }
    }
}

TEST_F(FindWindowTest, NothingFoundReturnsToTheWordCurrentWhenTheWindowOpened) {
    // стул is current when the window opens. "стена" then moves to row 0, and the failing "ол"
    // returns to стул, not to the last match.
    grid().setCurrentIndex(model().index(3, 0));
    openFind();
    EXPECT_EQ(findNext("стена"), "стена");
    FindWindow::of(window_)->searchBox().clear();
    EXPECT_EQ(findNext("ол"), "стул");
    EXPECT_EQ(noticeText(), "Sorry, ол was not found.");

    // A blank pattern does nothing at all.
    grid().setCurrentIndex(model().index(0, 0));
    // Row 0 is current, and a pattern of spaces neither moves the editor nor shows a notice.
    EXPECT_EQ(findNext("   "), "стена");
    EXPECT_EQ(noticeText(), "");
}

TEST_F(FindWindowTest, ChangingThePatternStartsAtTheFirstWordAgainButChangingLanguageDoesNot) {
    openFind();
    EXPECT_EQ(findNext("ст*"), "стена");
    EXPECT_EQ(findNext("ст*"), "стол");
    // Setting "ст" and then "ст*" again counts as a change, so the search restarts at стена.
    // Switching to English with the same "*" moves on to стол instead of restarting.
    FindWindow::of(window_)->searchBox().setText("ст");
    EXPECT_EQ(findNext("ст*"), "стена");
    EXPECT_EQ(findNext("*"), "стена");
    EXPECT_EQ(findNext("*", false), "стол");
}

TEST_F(FindWindowTest, WhileActiveItTakesTheClipboardCommandsAndOffersKeysToTheCommandBar) {
    FindWindow& find = openFind();
    // Activation arrives through the event loop, so the test waits before checking the tools.
    ASSERT_TRUE(QTest::qWaitFor([&] { return find.isActive(); }));
    for (const char* tool : {"find", "sort", "delete", "advanced"}) {
        EXPECT_FALSE(enabled(tool)) << tool;
    }
    QLineEdit& box = find.searchBox();
    box.setFocus();
    box.setText("стол");
    box.selectAll();
    // The copy command's state is refreshed by hand so that it sees the new selection.
    window_.updateClipboardCommands();
    EXPECT_TRUE(enabled("copy"));
    window_.runCommand("copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "стол");

    // Ctrl+X goes to the cut command; Del stays with the box.
    box.setText("стул");
    box.selectAll();
    // Clearing the recorded sounds first leaves only the sound of this Ctrl+X to compare.
    env_.sounds.played.clear();
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(env_.sounds.played, std::vector<std::string>{"MenuCommand"});
    EXPECT_EQ(QApplication::clipboard()->text(), "стул");
    EXPECT_EQ(box.text(), "");
    box.setText("ab");
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "b");
    // Del only edited the box; the list still holds all six words.
    EXPECT_EQ(model().wordCount(), 6);

    // Going back to the main window makes Find inactive, and the list tools return.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !find.isActive(); }));
    EXPECT_TRUE(enabled("delete"));
}

// The notice leaves the search box in sight, and the Esc that dismisses it leaves Find open.
TEST_F(FindWindowTest, ANotFoundNoticeSitsClearOfTheSearchBoxAndEscClosesOnlyTheNotice) {
    FindWindow& find = openFind();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find.isActive(); }));
    // кот is not in the list, so this search raises the not-found notice.
    findNext("кот");
    QPointer<notice::NoticeBox> box = window_.notices().current();
    ASSERT_TRUE(box);
    // The box's rectangle is taken in global coordinates to compare with the notice's frame.
    const QRect searchBox(find.searchBox().mapToGlobal(QPoint(0, 0)), find.searchBox().size());
    EXPECT_FALSE(box->frameGeometry().intersects(searchBox));

    QTest::keyClick(&find.searchBox(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer turns null once the notice is deleted, while the Find window stays registered.
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(FindWindow::of(window_), &find);
}

// Esc, Cancel and the title bar's close all leave the list tools as they were before.
TEST_F(FindWindowTest, EveryWayOfClosingGivesTheListToolsBack) {
    const std::vector<std::pair<const char*, std::function<void(FindWindow&)>>> ways{
        {"Esc", [](FindWindow& find) { QTest::keyClick(&find.searchBox(), Qt::Key_Escape); }},
        {"Cancel",
         [](FindWindow& find) {
             QTest::mouseClick(find.findChild<QPushButton*>("CmdCancel"), Qt::LeftButton);
         }},
        {"title bar", [](FindWindow& find) { find.close(); }},
    };
    for (const auto& [way, close] : ways) {
        // A QPointer detects the window's deletion after the deferred deletes are flushed.
        QPointer<FindWindow> find = &openFind();
        ASSERT_TRUE(QTest::qWaitFor([&] { return find->isActive(); })) << way;
        close(*find);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(find.isNull()) << way;
        // The main window is reactivated and events are processed, so the tools reflect the editor
        // again before they are checked.
        window_.activateWindow();
        QApplication::processEvents();
        for (const char* tool : {"find", "sort", "delete", "advanced"}) {
            EXPECT_TRUE(enabled(tool)) << way << " " << tool;
        }
    }
}

} // namespace
} // namespace lexibor::browse

#include "app/fonts.h"
#include "app/russian_box.h"
#include "browse/list_editor.h"
#include "entry/entry_fixture.h"
#include "entry/entry_window.h"
#include "help/help_window.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBrowser>
#include <QToolTip>

namespace lexibor::entry {
namespace {

class EntryWindowTest : public EntryFixture {
  protected:
    // Whether the window keeps the key from the command bar's shortcuts.
    static bool keepsFromShortcuts(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent override(QEvent::ShortcutOverride, key, modifiers);
        override.ignore();
        QApplication::sendEvent(focus, &override);
        return override.isAccepted();
    }
};

struct WindowNames {
    const char* wordType;
    const char* russian;
    const char* objectName;
    const char* caption;
    QStringList names;
};

QStringList numbered(const QString& name, int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i) {
        names << name + QString::number(i);
    }
    return names;
}

// Every window carries its controls' names; every box holds at most a column's 50 letters in the
// Russian face.
TEST_F(EntryWindowTest, WindowsCarryTheirNamesAndBoundedRussianBoxes) {
    const QStringList nounNames = numbered("txtNoun", 0, 11) + numbered("lblNoun", 0, 11) +
                                  numbered("optGender", 0, 3) + numbered("optType", 0, 1) +
                                  numbered("optDecl", 0, 2) +
                                  QStringList{"chkSingular", "cmdGuess", "Frame10", "Frame11"};
    const QStringList adjectiveNames = numbered("txtAdj", 0, 6) + numbered("lblAdj", 0, 8) +
                                       numbered("optType", 0, 2) + numbered("picOptions", 0, 1) +
                                       QStringList{"tbsOptions", "cmdGuess"};
    const QStringList prepositionNames = numbered("txtCase", 0, 5) + numbered("chkCase", 0, 5) +
                                         QStringList{"lblNoun0", "lblNoun1", "Label1"};
    const QStringList verbNames = numbered("txtVerb", 0, 17) + numbered("optPerf", 0, 3) +
                                  numbered("picOption", 0, 3) +
                                  QStringList{"lblVerb0",  "lblVerb1", "lblVerb19", "tbsOptions",
                                              "chkMotion", "Frame1",   "Combo1",    "cmdGuess"};
    for (const WindowNames& expected :
         {WindowNames{"Noun", "дом", "frmNoun", "Noun", nounNames},
          WindowNames{"Adjective", "большой", "frmAdjective", "Adjective", adjectiveNames},
          WindowNames{"Preposition", "на", "frmPrep", "Preposition", prepositionNames},
          WindowNames{"Verb", "делать", "frmVerb", "Verb", verbNames}}) {
        SCOPED_TRACE(expected.objectName);
        QWidget* window =
            open(addWord(expected.russian, "x", expected.wordType), expected.wordType);
        EXPECT_EQ(window->objectName(), expected.objectName);
        EXPECT_EQ(window->windowTitle(), expected.caption);
        for (const QString& name : expected.names) {
            EXPECT_NE(window->findChild<QObject*>(name), nullptr) << name.toStdString();
        }
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            EXPECT_EQ(box->maxLength(), 50) << box->objectName().toStdString();
            EXPECT_EQ(box->font().family(), "Times New Roman");
        }
        leave();
    }
    const QFontInfo face(app::serifFont(12));
    EXPECT_TRUE(face.family().contains("Serif")) << face.family().toStdString();
}

// A window opens with the focus where the learner types first: its first form box, or the first
// case of a preposition; never the tab strip, which takes no letters.
TEST_F(EntryWindowTest, EachWindowOpensWithTheFocusOnItsFirstEntry) {
    for (const auto& [wordType, russian, first] :
         {std::tuple{"Noun", "дом", "txtNoun5"}, std::tuple{"Adjective", "новый", "txtAdj0"},
          std::tuple{"Verb", "делать", "txtVerb0"}, std::tuple{"Preposition", "на", "chkCase0"}}) {
        SCOPED_TRACE(wordType);
        QWidget* window = open(addWord(russian, "x", wordType), wordType);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), first);
        window->parentWidget()->close();
        leave();
    }
}

TEST_F(EntryWindowTest, OnlyTheFourClassesHaveAWindowOfTheirOwnAndEachExistsOnce) {
    const std::int64_t id = addWord("быстро", "fast", "Adverb");
    EXPECT_EQ(open(id, "Adverb"), nullptr);
    EXPECT_EQ(open(id, "noun"), nullptr); // the class is matched exactly
    const std::int64_t noun = addWord("дом", "house", "Noun");
    QWidget* first = open(noun, "Noun");
    leave();
    EXPECT_EQ(open(noun, "Noun"), first);
    EXPECT_EQ(window_.childArea().activeSubWindow()->widget(), first);
}

// Activated while the current word is of another class, a window shows what it showed before,
// and neither AutoGuess nor the deactivation change anything.
TEST_F(EntryWindowTest, AWordOfAnotherClassLeavesTheWindowAlone) {
    const std::int64_t noun = addWord("книга", "book", "Noun");
    const std::int64_t verb = addWord("читать", "to read", "Verb");
    QWidget* window = open(noun, "Noun");
    leave();
    database().prepare("UPDATE Noun SET AccSing = 'книжку' WHERE Word_ID = ?1").bind(1, noun).run();
    window_.session().setCurrentWord({verb, "Verb"});
    activate(window);
    EXPECT_EQ(label(window, "lblNoun0"), "книга");
    EXPECT_EQ(static_cast<EntryWindow*>(window)->record(), std::nullopt);
    click(window, "cmdGuess");
    EXPECT_EQ(box(window, "txtNoun0")->text(), "");
    leave();
    EXPECT_EQ(text("Noun", "AccSing", noun), "книжку");
    EXPECT_FALSE(hasRow("Noun", verb));
}

// The window's own changed flag is set by changes, also those of a load, and only a store made
// after one marks the list as changed: once stored, a change is the list's, so a store after a
// save finds nothing new and closing asks nothing.
TEST_F(EntryWindowTest, AStoreMarksTheListChangedOnlyAfterAChange) {
    const std::int64_t id = addWord("к", "towards", "Preposition");
    QWidget* window = open(id, "Preposition");
    leave();
    EXPECT_TRUE(hasRow("Preposition", id));
    EXPECT_FALSE(window_.session().isChanged());
    activate(window);
    click(window, "chkCase2");
    EXPECT_FALSE(window_.session().isChanged());
    leave();
    EXPECT_TRUE(window_.session().isChanged());

    window_.runCommand("save");
    activate(window);
    leave();
    EXPECT_FALSE(window_.session().isChanged());
    ASSERT_TRUE(window_.closeList());
    EXPECT_TRUE(env_.questions.asked.empty());
}

TEST_F(EntryWindowTest, BoxesRefreshTheClipboardCommandsAndPopUpTheEditMenu) {
    QApplication::clipboard()->setText("буква");
    QWidget* window = open(addWord("дом", "house", "Noun"), "Noun");
    QLineEdit* usage = box(window, "txtNoun11");
    usage->setText("большой");
    usage->selectAll();
    usage->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(window_.commands().action("copy")->isEnabled());
    EXPECT_TRUE(window_.commands().action("paste")->isEnabled());
    usage->deselect();
    QTest::keyClick(usage, Qt::Key_End); // key-up refreshes
    EXPECT_FALSE(window_.commands().action("copy")->isEnabled());

    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 usage->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(usage, &rightClick);
    QMenu* edit = window_.commands().editMenu();
    EXPECT_TRUE(edit->isVisible());
    edit->hide();
}

// Every form box is a Russian box: Ctrl+' marks the stress, and Latin keys type Russian while the
// option is on. The stored form keeps its mark.
TEST_F(EntryWindowTest, FormBoxesTakeStressMarksAndLatinKeys) {
    const std::int64_t id = addWord("книга", "book", "Noun");
    QWidget* window = open(id, "Noun");
    QLineEdit* genitive = box(window, "txtNoun2");
    genitive->setFocus();
    genitive->insert("кни");
    QTest::keyClick(genitive, '\'', Qt::ControlModifier);
    genitive->insert("ги");
    EXPECT_EQ(genitive->text(), "кни\u0301ги");

    app::setTypesRussianWithLatinKeys(env_.settings, true);
    QLineEdit* plural = box(window, "txtNoun5");
    plural->setFocus();
    QTest::keyClicks(plural, "knigi");
    QTest::keyClick(plural, Qt::Key_Backspace);
    QTest::keyClicks(plural, "Sh");
    EXPECT_EQ(plural->text(), "книгШ");
    leave();
    EXPECT_EQ(text("Noun", "GenSing", id), "кни\u0301ги");

    app::setTypesRussianWithLatinKeys(env_.settings, false);
    activate(window);
    plural->clear();
    QTest::keyClicks(plural, "sh");
    EXPECT_EQ(plural->text(), "sh");
}

// A form box full with the list's 50 letters takes no stress mark, which the list would refuse to
// store: a tip says why, and the form is stored as typed.
TEST_F(EntryWindowTest, AFullFormBoxRefusesTheStressMark) {
    const std::int64_t id = addWord("книга", "book", "Noun");
    QWidget* window = open(id, "Noun");
    QLineEdit* genitive = box(window, "txtNoun2");
    genitive->setFocus();
    const QString fiftyLetters = QString(49, QChar(u'н')) + "а";
    genitive->insert(fiftyLetters);
    QTest::keyClick(genitive, '\'', Qt::ControlModifier);
    EXPECT_EQ(genitive->text(), fiftyLetters);
    EXPECT_TRUE(QToolTip::text().contains("at most 50 letters")) << QToolTip::text().toStdString();
    leave();
    EXPECT_TRUE(env_.questions.asked.empty());
    EXPECT_EQ(text("Noun", "GenSing", id), fiftyLetters.toStdString());
}

// Keys go to the command bar's shortcuts first, except V in every window but the preposition's.
TEST_F(EntryWindowTest, KeysReachTheCommandBarExceptV) {
    QWidget* noun = open(addWord("дом", "house", "Noun"), "Noun");
    QLineEdit* usage = box(noun, "txtNoun11");
    EXPECT_TRUE(
        keepsFromShortcuts(child<QWidget>(noun, "optGender0"), Qt::Key_V, Qt::ControlModifier));
    EXPECT_FALSE(
        keepsFromShortcuts(child<QWidget>(noun, "optGender0"), Qt::Key_S, Qt::ControlModifier));
    QWidget* preposition = open(addWord("на", "on", "Preposition"), "Preposition");
    EXPECT_FALSE(keepsFromShortcuts(child<QWidget>(preposition, "chkCase0"), Qt::Key_V,
                                    Qt::ControlModifier));

    activate(noun);
    usage->setFocus();
    usage->setText("в доме");
    window_.session().markChanged();
    window_.commands().setEnabled("save", true);
    QTest::keyClick(usage, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window_.session().isChanged()); // saved
    EXPECT_EQ(usage->text(), "в доме");
}

TEST_F(EntryWindowTest, F1OpensTheTopicOfTheWindow) {
    for (const auto& [wordType, topic] :
         {std::pair{"Noun", "topic400"}, std::pair{"Adjective", "topic410"},
          std::pair{"Preposition", "topic420"}, std::pair{"Verb", "topic430"}}) {
        QWidget* window = open(addWord("слово", "word", wordType), wordType);
        QLineEdit* target = window->findChild<QLineEdit*>();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F1);
        auto* help = window_.findChild<help::HelpWindow*>();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->browser()->source().fragment(), topic) << wordType;
        leave();
    }
}

// A store the list refuses is reported once, and the boxes keep what the learner typed.
TEST_F(EntryWindowTest, AFailedStoreIsReportedOnceAndTheBoxesKeepTheirText) {
    const std::int64_t id = addWord("дом", "house", "Noun");
    QWidget* window = open(id, "Noun");
    box(window, "txtNoun5")->setText("дома");
    database().prepare("DELETE FROM Master WHERE Word_ID = ?1").bind(1, id).run();
    env_.questions.expect("The word could not be stored in Words.");
    leave();
    ASSERT_EQ(env_.questions.asked.size(), 1u);
    EXPECT_EQ(env_.questions.asked[0].title, "Noun");
    EXPECT_EQ(box(window, "txtNoun5")->text(), "дома");
    EXPECT_FALSE(window_.session().isChanged());
    window->parentWidget()->close();
    EXPECT_EQ(env_.questions.asked.size(), 1u);
}

// Closing an entry window stores its word; closing the list without saving discards it.
TEST_F(EntryWindowTest, ClosingStoresAndClosingTheListWithoutSavingDiscards) {
    const std::int64_t noun = addWord("дом", "house", "Noun");
    const std::int64_t verb = addWord("строить", "to build", "Verb");
    window_.session().list().save();
    QWidget* nounWindow = open(noun, "Noun");
    click(nounWindow, "cmdGuess");
    QWidget* verbWindow = open(verb, "Verb");
    EXPECT_EQ(text("Noun", "DatSing", noun), "дому");
    click(verbWindow, "cmdGuess");
    browse::ListEditor::closeEntryWindows(window_);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_.childArea().subWindowList().size(), 1);
    EXPECT_EQ(text("Verb", "Ya", verb), "строю");
    EXPECT_TRUE(window_.session().isChanged());

    env_.questions.expect("Do you want to save", QMessageBox::No);
    ASSERT_TRUE(window_.closeList());
    EXPECT_EQ(env_.questions.asked.size(), 1u);
    openList();
    EXPECT_FALSE(hasRow("Noun", noun));
    EXPECT_FALSE(hasRow("Verb", verb));
}

// What is typed in an entry window that is still active counts when the list is saved or closed.
TEST_F(EntryWindowTest, SaveAndCloseTakeWhatIsTypedInTheActiveWindow) {
    const std::int64_t id = addWord("дом", "house", "Noun");
    window_.session().list().save();
    QWidget* window = open(id, "Noun");
    box(window, "txtNoun1")->setText("дому");
    window_.runCommand("save");
    EXPECT_EQ(text("Noun", "DatSing", id), "дому");
    EXPECT_FALSE(window_.session().isChanged());

    box(window, "txtNoun2")->setText("дома");
    env_.questions.expect("Do you want to save", QMessageBox::Yes);
    ASSERT_TRUE(window_.closeList());
    ASSERT_EQ(env_.questions.asked.size(), 1u) << "the typed form is a change to save";
    openList();
    EXPECT_EQ(text("Noun", "GenSing", id), "дома");
}

} // namespace
} // namespace lexibor::entry

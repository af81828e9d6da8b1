#include "app/russian_box.h"
#include "browse/find_window.h"
#include "browse/word_class_picker.h"
#include "browse_fixture.h"
#include "entry/entry_windows.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>

#include <functional>

#include <gmock/gmock.h>

namespace lexibor::browse {
namespace {

using ::testing::ElementsAre;

class ListEditorTest : public lexibor::testing::BrowseTest {
  protected:
    WordClassPicker& picker() { return *editor()->findChild<WordClassPicker*>("List1"); }

    void clickHead(int column) {
        QHeaderView* head = grid().horizontalHeader();
        const QPoint middle(head->sectionViewportPosition(column) + head->sectionSize(column) / 2,
                            head->height() / 2);
        QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, middle);
    }

    // Double-clicks a cell; true when that began editing it in place. The click before makes
    // the row current, as the learner's is when they have just typed the word; the grid waits
    // out the double-click time before it edits a current cell that was clicked. A double-click
    // comes as the window system sends it: a click, then a press, the double-click and a release.
    bool doubleClickStartsEditing(int row, int column) {
        const QRect cellRect = grid().visualRect(model().index(row, column));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellRect.center());
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellRect.center());
        QTest::mousePress(grid().viewport(), Qt::LeftButton, {}, cellRect.center());
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, cellRect.center());
        QTest::mouseRelease(grid().viewport(), Qt::LeftButton, {}, cellRect.center());
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QLineEdit* box = cellBox();
        if (box) {
            QTest::keyClick(box, Qt::Key_Escape);
        }
        return box != nullptr;
    }

    QString activeWindowName() {
        return window_.childArea().activeSubWindow()->widget()->objectName();
    }

    void pickClassFor(int row) {
        const QModelIndex index = model().index(row, 2);
        grid().setCurrentIndex(index);
        grid().edit(index);
    }
};

TEST_F(ListEditorTest, OpeningAListShowsItsWordsInRussianOrderWithTheNewRowLineLast) {
    openList({{"стол", "table", "Noun"},
              {"Яблоко", "apple", "Noun"},
              {"ёж", "hedgehog", "Noun"},
              {"Ель", "fir", "Noun"},
              {"еда", "food", "Noun"},
              {"абрикос", "apricot", "Noun"}});
    EXPECT_EQ(editor()->objectName(), "frmEdit2");
    EXPECT_EQ(editor()->windowTitle(), "Edit Vocabulary List");
    EXPECT_EQ(grid().objectName(), "DBGrid1");
    EXPECT_EQ(window_.childArea().activeSubWindow()->widget(), editor());
    QStringList heads;
    for (int column = 0; column < model().columnCount(); ++column) {
        heads << model().headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(heads, QStringList({" Russian", " English", " Word Type"}));
    EXPECT_EQ(russianColumn(), QStringList({"абрикос", "еда", "ёж", "Ель", "стол", "Яблоко"}));
    ASSERT_EQ(model().rowCount(), 7);
    EXPECT_EQ(model().headerData(6, Qt::Vertical).toString(), "*");
    EXPECT_EQ(cell(6, 0), "");
    EXPECT_EQ(editor()->currentRow(), 0);
    EXPECT_EQ(window_.session().currentWord().id, model().word(0).wordId);
    EXPECT_EQ(window_.session().currentWord().wordType, "Noun");
}

TEST_F(ListEditorTest, AColumnHeadOrdersByThatColumnAndSortOrdersByRussianAgain) {
    openList({{"в", "one", "Verb"}, {"а", "three", "Adverb"}, {"б", "two", "Noun"}});
    grid().setCurrentIndex(model().index(2, 0));
    clickHead(1);
    EXPECT_EQ(russianColumn(), QStringList({"в", "а", "б"}));
    EXPECT_EQ(editor()->currentRow(), 0);
    clickHead(2);
    EXPECT_EQ(russianColumn(), QStringList({"а", "б", "в"}));
    EXPECT_EQ(grid().horizontalHeader()->sortIndicatorSection(), 2);
    clickHead(1);
    window_.runCommand("sort");
    EXPECT_EQ(russianColumn(), QStringList({"а", "б", "в"}));
    EXPECT_EQ(grid().horizontalHeader()->sortIndicatorSection(), 0);
}

TEST_F(ListEditorTest, TypingInTheNewRowLineAddsAWordWithTheNextKeyAndMarksTheListChanged) {
    openList({{"стол", "table", "Noun"}, {"окно", "window", "Noun"}});
    const std::int64_t highest = *database().queryInteger("SELECT max(Word_ID) FROM Master");
    EXPECT_FALSE(window_.session().isChanged());
    QSignalSpy announced(&window_.session(), &app::ListSession::changedStateChanged);

    typeInto(2, 0, "книга");
    ASSERT_EQ(model().wordCount(), 3);
    EXPECT_TRUE(window_.session().isChanged());
    EXPECT_EQ(model().word(2).wordId, highest + 1);
    EXPECT_EQ(window_.session().currentWord().id, highest + 1);
    EXPECT_EQ(model().headerData(3, Qt::Vertical).toString(), "*");
    typeInto(2, 1, "book");
    pickClassFor(2);
    ASSERT_TRUE(picker().isVisible());
    QListWidgetItem* noun = picker().findItems("Noun", Qt::MatchExactly).front();
    QTest::mouseClick(picker().viewport(), Qt::LeftButton, {},
                      picker().visualItemRect(noun).center());
    EXPECT_FALSE(picker().isVisible());
    EXPECT_EQ(stored("SELECT Russian || '/' || English || '/' || WordType FROM Master "
                     "ORDER BY Word_ID DESC"),
              "книга/book/Noun");
    EXPECT_EQ(window_.session().currentWord().wordType, "Noun");
    // Edited words keep their place until the list is read again.
    typeInto(0, 0, "яблоко");
    EXPECT_EQ(russianColumn(), QStringList({"яблоко", "стол", "книга"}));

    // The changed state is announced when it changes, not with every word written.
    window_.runCommand("save");
    ASSERT_EQ(announced.size(), 2);
    EXPECT_TRUE(announced[0][0].toBool());
    EXPECT_FALSE(announced[1][0].toBool());
}

TEST_F(ListEditorTest, ThePickerListsTheSixClassesAndWritesOnlyWhenAClassIsChosen) {
    openList({{"бежать", "to run", "Verb"}, {"быстро", "quickly", "Adverb"}});
    pickClassFor(0);
    QStringList items;
    for (int i = 0; i < picker().count(); ++i) {
        items << picker().item(i)->text();
    }
    EXPECT_EQ(items, QStringList({"Adjective", "Adverb", "Noun", "Other", "Preposition", "Verb"}));
    EXPECT_EQ(picker().currentItem()->text(), "Verb");
    EXPECT_EQ(picker().geometry().left(),
              grid().viewport()->mapTo(editor(), QPoint(grid().columnViewportPosition(2), 0)).x());

    // Scrolling hides the picker without writing.
    for (int i = 0; i < 60; ++i) {
        lexibor::testing::addWord(database(), "я" + std::to_string(i), "", "Other");
    }
    editor()->setOrder(store::EditorOrder::Russian);
    pickClassFor(0);
    picker().setCurrentRow(0);
    grid().verticalScrollBar()->setValue(5);
    EXPECT_FALSE(picker().isVisible());
    EXPECT_EQ(cell(0, 2), "Verb");
    EXPECT_FALSE(window_.session().isChanged());

    // Leaving it writes the class chosen; Escape writes nothing.
    pickClassFor(1);
    picker().setCurrentRow(3);
    grid().setFocus();
    EXPECT_FALSE(picker().isVisible());
    EXPECT_EQ(cell(1, 2), "Other");
    EXPECT_TRUE(window_.session().isChanged());
    pickClassFor(1);
    picker().setCurrentRow(0);
    QTest::keyClick(&picker(), Qt::Key_Escape);
    EXPECT_EQ(stored("SELECT WordType FROM Master WHERE Russian = 'быстро'"), "Other");

    // Nothing chosen (a class not in the list) writes nothing.
    const int last = model().wordCount();
    typeInto(last, 0, "потом");
    pickClassFor(last);
    EXPECT_TRUE(picker().selectedItems().isEmpty());
    grid().setFocus();
    EXPECT_EQ(stored("SELECT coalesce(WordType, 'null') FROM Master WHERE Russian = 'потом'"),
              "null");
}

// A key finds the first class it begins, on a blank cell too, whether it opened the picker or
// was typed into it.
TEST_F(ListEditorTest, AKeyChoosesTheFirstClassItBegins) {
    openList({{"стол", "table", "Noun"}});
    const struct {
        const char* russian;
        bool typedIntoGrid;
        char key;
        const char* chosen;
    } cases[] = {{"новый", true, 'a', "Adjective"},
                 {"в", false, 'a', "Adjective"},
                 {"читать", true, 'v', "Verb"},
                 {"быстро", false, 'x', "Adjective"}};
    for (const auto& typed : cases) {
        SCOPED_TRACE(typed.russian);
        const int last = model().wordCount();
        typeInto(last, 0, QString::fromUtf8(typed.russian));
        grid().setCurrentIndex(model().index(last, 2));
        if (typed.typedIntoGrid) {
            QTest::keyClick(&grid(), typed.key);
        } else {
            grid().edit(model().index(last, 2));
            QTest::keyClick(&picker(), typed.key);
        }
        ASSERT_TRUE(picker().isVisible());
        QTest::keyClick(&picker(), Qt::Key_Return);
        EXPECT_EQ(cell(last, 2).toStdString(), typed.chosen);
        // A key typed later than this begins a new search, as the next word's would.
        QTest::qWait(QApplication::keyboardInputInterval() + 100);
    }
}

// Enter writes the class the picker shows highlighted, also before any key has moved it.
TEST_F(ListEditorTest, EnterInThePickerWritesTheHighlightedClass) {
    openList({{"стол", "table", "Noun"}});
    typeInto(1, 0, "потом");
    pickClassFor(1);
    ASSERT_TRUE(picker().isVisible());
    ASSERT_NE(picker().currentItem(), nullptr);
    const QString highlighted = picker().currentItem()->text();
    QTest::keyClick(&picker(), Qt::Key_Return);
    EXPECT_FALSE(picker().isVisible());
    EXPECT_EQ(stored("SELECT coalesce(WordType, 'null') FROM Master WHERE Russian = 'потом'"),
              highlighted.toStdString());
}

TEST_F(ListEditorTest, CellsTakeNoMoreThanTheirColumnAndARefusedTextStaysForCorrection) {
    openList({{"стол", "table", "Noun"}});
    const QModelIndex russian = model().index(0, 0);
    grid().setCurrentIndex(russian);
    grid().edit(russian);
    ASSERT_NE(cellBox(), nullptr);
    EXPECT_EQ(cellBox()->maxLength(), 50);
    QTest::keyClick(cellBox(), Qt::Key_Escape);
    EXPECT_FALSE(model().setData(russian, QString(51, QChar(u'ж'))));
    EXPECT_TRUE(model().setData(russian, QString(50, QChar(u'ж'))));

    database().execute("CREATE TRIGGER broken BEFORE UPDATE ON Master WHEN NEW.English = 'desk' "
                       "BEGIN SELECT RAISE(ABORT, 'the file is damaged'); END");
    window_.session().markSaved();
    env_.questions.expect("the file is damaged");
    typeInto(0, 1, "desk");
    QApplication::processEvents();
    ASSERT_EQ(env_.questions.asked.size(), 1u);
    EXPECT_THAT(env_.questions.asked[0].text.toStdString(),
                ::testing::HasSubstr("the file is damaged"));
    EXPECT_EQ(cell(0, 1), "desk");
    EXPECT_EQ(stored("SELECT English FROM Master"), "table");
    EXPECT_FALSE(window_.session().isChanged());
    typeInto(0, 1, "bureau");
    EXPECT_EQ(stored("SELECT English FROM Master"), "bureau");
    EXPECT_EQ(cell(0, 1), "bureau");
    EXPECT_TRUE(window_.session().isChanged());
}

TEST_F(ListEditorTest, TheListToolsAreEnabledOnlyWhileTheEditorIsActive) {
    openList({{"стол", "table", "Noun"}});
    const char* tools[] = {"find", "sort", "delete", "advanced"};
    for (const char* tool : tools) {
        EXPECT_TRUE(enabled(tool)) << tool;
    }
    QMdiSubWindow* other = window_.childArea().addSubWindow(new QWidget);
    other->show();
    window_.childArea().setActiveSubWindow(other);
    for (const char* tool : tools) {
        EXPECT_FALSE(enabled(tool)) << tool;
    }
    window_.runCommand("edit");
    for (const char* tool : tools) {
        EXPECT_TRUE(enabled(tool)) << tool;
    }
    window_.closeListWindows();
    EXPECT_EQ(editor(), nullptr);
    for (const char* tool : tools) {
        EXPECT_FALSE(enabled(tool)) << tool;
    }
    EXPECT_EQ(window_.session().currentWord().id, 0);
}

TEST_F(ListEditorTest, AdvancedChoosesTheEntryWindowByTheExactClass) {
    const std::pair<const char*, const char*> choices[] = {
        {"Noun", "frmNoun"}, {"Adjective", "frmAdjective"},
        {"Verb", "frmVerb"}, {"Preposition", "frmPrep"},
        {"noun", ""},        {"Adverb", ""},
        {"Other", ""},       {"", ""}};
    for (const auto& [wordType, window] : choices) {
        EXPECT_EQ(entry::entryWindowName(wordType), window) << wordType;
    }
    openList({{"читать", "to read", "Verb"}, {"быстро", "quickly", "Adverb"}});
    grid().setCurrentIndex(model().index(2, 0));
    EXPECT_EQ(editor()->advanced(), "");
    EXPECT_EQ(activeWindowName(), "frmEdit2");

    // A double-click edits in place and opens nothing, unless advanced is ticked: then it runs
    // Advanced, which opens the window of the word's class, if it has one.
    EXPECT_TRUE(doubleClickStartsEditing(1, 0));
    EXPECT_EQ(activeWindowName(), "frmEdit2");
    window_.runCommand("advanced");
    EXPECT_EQ(activeWindowName(), "frmVerb");
    window_.runCommand("edit");
    EXPECT_FALSE(doubleClickStartsEditing(0, 0));
    EXPECT_EQ(activeWindowName(), "frmEdit2");
    EXPECT_FALSE(doubleClickStartsEditing(1, 0));
    EXPECT_EQ(activeWindowName(), "frmVerb");
}

TEST_F(ListEditorTest, DeleteRemovesTheCurrentWordAndMovesToTheNext) {
    openList({{"а", "a", "Noun"}, {"б", "b", "Verb"}, {"в", "c", "Noun"}});
    database().execute("INSERT INTO Verb (Word_ID, Ya) SELECT Word_ID, 'бу' FROM Master "
                       "WHERE Russian = 'б'");
    grid().setCurrentIndex(model().index(1, 0));
    window_.runCommand("delete");
    EXPECT_EQ(russianColumn(), QStringList({"а", "в"}));
    EXPECT_EQ(currentRussian(), "в");
    EXPECT_EQ(window_.session().currentWord().id, model().word(1).wordId);
    EXPECT_TRUE(window_.session().isChanged());
    EXPECT_EQ(database().queryInteger("SELECT count(*) FROM Verb"), 0);

    window_.runCommand("delete");
    EXPECT_TRUE(model().isNewRow(editor()->currentRow()));
    window_.session().markSaved();
    window_.runCommand("delete");
    EXPECT_EQ(russianColumn(), QStringList({"а"}));
    EXPECT_FALSE(window_.session().isChanged());

    database().execute("CREATE TRIGGER broken BEFORE DELETE ON Master "
                       "BEGIN SELECT RAISE(ABORT, 'the file is damaged'); END");
    grid().setCurrentIndex(model().index(0, 0));
    env_.questions.expect("а could not be deleted from Words.");
    window_.runCommand("delete");
    EXPECT_THAT(env_.questions.asked.back().text.toStdString(),
                ::testing::HasSubstr("the file is damaged"));
    EXPECT_EQ(russianColumn(), QStringList({"а"}));
    EXPECT_FALSE(window_.session().isChanged());
}

TEST_F(ListEditorTest, PasteIntoTheGridReplacesTheCurrentCellsText) {
    openList({{"кот", "cat", "Noun"}});
    grid().setFocus();
    grid().setCurrentIndex(model().index(0, 1));
    QApplication::clipboard()->setText("tomcat");
    window_.updateClipboardCommands();
    ASSERT_TRUE(window_.commands().action("paste")->isEnabled());
    window_.runCommand("paste");
    QLineEdit* box = cellBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "tomcat");
    QTest::keyClick(box, Qt::Key_Escape);
}

// A Russian cell types Latin keys as Russian while the option is on; an English cell never does.
TEST_F(ListEditorTest, TheRussianColumnTypesLatinKeysAsRussian) {
    openList({{"стол", "table", "Noun"}});
    app::setTypesRussianWithLatinKeys(env_.settings, true);
    for (const auto& [column, typed] : {std::pair{0, "voda"}, std::pair{1, "water"}}) {
        const QModelIndex index = model().index(0, column);
        grid().setCurrentIndex(index);
        grid().edit(index);
        QLineEdit* box = cellBox();
        ASSERT_TRUE(box);
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, '\'', Qt::ControlModifier); // a stress mark on the last vowel
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(cell(0, 0), "вода\u0301");
    EXPECT_EQ(cell(0, 1), "water");
}

// Speak (F5) says the current word, or what the Russian cell being typed holds; the Edit menu's
// tick turns Latin typing on and off.
TEST_F(ListEditorTest, SpeakSaysTheCurrentWordAndTheEditMenuTicksLatinTyping) {
    openList({{"стол", "table", "Noun"}});
    window_.runCommand("speak");
    const QModelIndex russian = model().index(0, 0);
    grid().setCurrentIndex(russian);
    grid().edit(russian);
    ASSERT_TRUE(cellBox());
    cellBox()->setText("стул");
    QTest::keyClick(cellBox(), Qt::Key_F5);
    EXPECT_EQ(env_.speech.spoken, QStringList({"стол", "стул"}));
    EXPECT_EQ(window_.commands().action("speak")->shortcut(), QKeySequence(Qt::Key_F5));

    QAction* latin = window_.commands().action("latin");
    EXPECT_FALSE(latin->isChecked());
    latin->trigger();
    EXPECT_TRUE(latin->isChecked());
    EXPECT_TRUE(app::typesRussianWithLatinKeys(env_.settings));
    window_.runCommand("latin");
    EXPECT_FALSE(app::typesRussianWithLatinKeys(env_.settings));
}

TEST_F(ListEditorTest, ClosingTheListTakesTheCellBeingTyped) {
    openList({{"кот", "cat", "Noun"}});
    const QModelIndex english = model().index(0, 1);
    grid().setCurrentIndex(english);
    grid().edit(english);
    QLineEdit* box = cellBox();
    ASSERT_TRUE(box);
    box->setText("tomcat");
    env_.questions.expect("Do you want to save", QMessageBox::Yes);
    ASSERT_TRUE(window_.closeList());
    ASSERT_EQ(env_.questions.asked.size(), 1u) << "the typed cell is a change to save";
    store::OpenList list(env_.dir / "Words.mdb");
    store::Statement row = list.database().prepare("SELECT English FROM Master");
    ASSERT_TRUE(row.step());
    EXPECT_EQ(row.text(0), "tomcat");
}

TEST_F(ListEditorTest, ARightClickPopsUpTheEditMenuAndClosingClosesTheFindWindow) {
    openList({{"стол", "table", "Noun"}});
    const QPoint point(20, 10);
    QContextMenuEvent click(QContextMenuEvent::Mouse, point, grid().viewport()->mapToGlobal(point));
    QApplication::sendEvent(grid().viewport(), &click);
    QMenu* editMenu = window_.commands().editMenu();
    EXPECT_TRUE(editMenu->isVisible());
    editMenu->close();

    window_.runCommand("find");
    ASSERT_NE(FindWindow::of(window_), nullptr);
    editor()->parentWidget()->close();
    EXPECT_EQ(FindWindow::of(window_), nullptr);
    EXPECT_EQ(editor(), nullptr);
    window_.runCommand("edit");
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(russianColumn(), QStringList({"стол"}));
}

// The current cell, where typing goes, must be told apart from the rest of its highlighted row
// whatever the palette: it shows the plain background inside a frame of the highlight colour.
TEST_F(ListEditorTest, TheCurrentCellStandsOutOfItsHighlightedRowInLightAndDarkPalettes) {
    openList({{"дом", "house", "Noun"}, {"стол", "table", "Noun"}});
    grid().setFocus();
    grid().setCurrentIndex(model().index(0, 1));
    QPalette dark = grid().palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Base, QColor(0x24, 0x24, 0x24));
        dark.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    for (const QPalette& palette : {grid().palette(), dark}) {
        grid().setPalette(palette);
        const QImage shown = grid().viewport()->grab().toImage();
        // A point of a cell clear of its text, and one on the current cell's frame.
        const auto blank = [&](int row, int column) {
            const QRect cell = grid().visualRect(model().index(row, column));
            return shown.pixelColor(cell.right() - 6, cell.center().y());
        };
        const QRect current = grid().visualRect(model().index(0, 1));
        const QColor frame = shown.pixelColor(current.right() - 6, current.top() + 1);
        EXPECT_NE(blank(0, 0), blank(1, 0)) << "the current word's row is highlighted";
        EXPECT_EQ(blank(0, 1), blank(1, 1)) << "the current cell shows the plain background";
        EXPECT_EQ(frame, blank(0, 0)) << "in a frame of the row's highlight";
    }
}

// Typing starts editing the current cell only; the current column stays where the learner put it
// when the words are re-read, so a letter never lands on a Russian word the learner did not mean.
TEST_F(ListEditorTest, ATypedLetterEditsOnlyTheCurrentCellWhoseColumnSurvivesAReRead) {
    openList({{"дом", "house", "Noun"}, {"стол", "table", "Noun"}});
    const std::function<void()> reReads[] = {[&] { window_.runCommand("sort"); },
                                             [&] { clickHead(0); }};
    for (const auto& reRead : reReads) {
        const QRect english = grid().visualRect(model().index(1, 1));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, english.center());
        reRead();
        ASSERT_EQ(grid().currentIndex(), model().index(0, 1));
        QTest::keyClick(&grid(), Qt::Key_H);
        QLineEdit* box = cellBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "h");
        box->setText("home");
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(cell(0, 0), "дом");
        EXPECT_EQ(cell(0, 1), "home");
    }
}

// Undo takes back the grid's deletes and edits one at a time, newest first, and shows where each
// was; it is off when nothing is left to undo.
TEST_F(ListEditorTest, UndoTakesBackDeletesAndEditsOneAtATimeAndShowsWhereEachWas) {
    openList({{"дом", "house", "Noun"}, {"кот", "cat", "Noun"}, {"стол", "table", "Noun"}});
    EXPECT_FALSE(enabled("undo"));
    typeInto(1, 1, "tomcat");
    grid().setCurrentIndex(model().index(2, 1));
    window_.runCommand("delete");
    typeInto(model().wordCount(), 0, "лес");
    EXPECT_EQ(russianColumn(), QStringList({"дом", "кот", "лес"}));
    ASSERT_TRUE(enabled("undo"));

    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Z, Qt::ControlModifier); // the added word goes
    EXPECT_EQ(russianColumn(), QStringList({"дом", "кот"}));
    EXPECT_TRUE(model().isNewRow(editor()->currentRow()));

    QTest::keyClick(&grid(), Qt::Key_Z, Qt::ControlModifier); // the deleted word comes back
    EXPECT_EQ(russianColumn(), QStringList({"дом", "кот", "стол"}));
    EXPECT_EQ(grid().currentIndex(), model().index(2, 1));
    EXPECT_EQ(window_.session().currentWord().id, model().word(2).wordId);

    window_.runCommand("undo");
    EXPECT_EQ(cell(1, 1), "cat");
    EXPECT_EQ(grid().currentIndex(), model().index(1, 1));
    EXPECT_FALSE(enabled("undo"));
    EXPECT_EQ(database().queryInteger("SELECT count(*) FROM Master"), 3);
}

// Saving ends the steps, so Undo never takes back what was saved; while a cell is being typed,
// Ctrl+Z undoes the typing in its box and leaves the list alone.
TEST_F(ListEditorTest, UndoNeverReachesBehindASaveAndCtrlZInACellUndoesItsTyping) {
    openList({{"дом", "house", "Noun"}, {"кот", "cat", "Noun"}});
    typeInto(0, 1, "home");
    window_.runCommand("save");
    EXPECT_FALSE(enabled("undo"));
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(0, 1), "home");

    typeInto(1, 1, "tomcat");
    ASSERT_TRUE(enabled("undo"));
    grid().edit(model().index(0, 1));
    QLineEdit* box = cellBox();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "s");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "home");
    window_.runCommand("undo"); // Edit › Undo from the menu acts on the box being typed too
    EXPECT_EQ(box->text(), "home");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(cell(1, 1), "tomcat");
    EXPECT_TRUE(enabled("undo"));

    // Leaving the editor turns Undo off; it acts on the grid only.
    QMdiSubWindow* other = window_.childArea().addSubWindow(new QWidget);
    other->show();
    window_.childArea().setActiveSubWindow(other);
    EXPECT_FALSE(enabled("undo"));
    window_.runCommand("edit");
    EXPECT_TRUE(enabled("undo"));
}

// Saving while a cell is being typed stores its text, closes its box and leaves the keyboard in
// the grid, where the arrows move on, rather than nowhere.
TEST_F(ListEditorTest, SavingWhileTypingInACellLeavesTheKeyboardInTheGrid) {
    openList({{"дом", "house", "Noun"}, {"кот", "cat", "Noun"}});
    grid().setCurrentIndex(model().index(0, 1));
    grid().edit(model().index(0, 1));
    QLineEdit* box = cellBox();
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QTest::keyClicks(box, "home");
    window_.runCommand("save");
    QApplication::processEvents();
    EXPECT_EQ(cell(0, 1), "home");
    EXPECT_FALSE(window_.session().isChanged());
    EXPECT_EQ(cellBox(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), &grid());
    QTest::keyClick(&grid(), Qt::Key_Down);
    EXPECT_EQ(grid().currentIndex(), model().index(1, 1));
}

} // namespace
} // namespace lexibor::browse

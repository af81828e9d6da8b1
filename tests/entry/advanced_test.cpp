/*
 * Exercises the advanced command as reached from the list editor. The fixture builds a list file
 * holding three words, saves it, and opens it through the main window's open command by queuing
 * the path as the next file pick. Running advanced opens the entry window that matches the class
 * of the editor's current row, and running it again closes the entry windows. Forms guessed in
 * that window reach the open list's database once the editor is activated again, and the session
 * then counts as changed.
 */
#include "browse/list_editor.h"
#include "entry/entry_fixture.h"

namespace lexibor::entry {
namespace {

// The learner's way in: the list editor's current row and the advanced tool.
class AdvancedTest : public ::testing::Test {
  protected:
    AdvancedTest() {
        const auto path = env_.dir / "Words.mdb";
        // The list is filled through its own OpenList and saved before the window opens it. That
        // way the window reads a file that already holds the words.
        store::buildNewList(path);
        {
            store::OpenList list(path);
            for (const auto& [russian, english, wordType] :
                 {std::tuple{"быстро", "fast", "Adverb"}, std::tuple{"книга", "book", "Noun"},
                  std::tuple{"читать", "to read", "Verb"}}) {
                lexibor::testing::addWord(list.database(), russian, english, wordType);
            }
            list.save();
        }
        window_.show();
        QApplication::setActiveWindow(&window_);
        // The open command takes its file from the queued picks, so the path must be pushed before
        // runCommand("open").
        env_.files.picks.push_back(QString::fromStdString(path.string()));
        window_.runCommand("open");
        editor_ = browse::ListEditor::of(window_);
    }

    // The entry windows are closed while the main window is still whole.
    ~AdvancedTest() override { window_.childArea().closeAllSubWindows(); }

    QWidget* activeWindow() { return window_.childArea().activeSubWindow()->widget(); }

    void backToEditor() {
        window_.childArea().setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(editor_->parentWidget()));
    }

    lexibor::testing::TestServices env_;
    app::MainWindow window_{env_.services};
    browse::ListEditor* editor_ = nullptr;
};

TEST_F(AdvancedTest, TheAdvancedToolOpensTheWindowOfTheCurrentWordsClass) {
    ASSERT_NE(editor_, nullptr);
    editor_->setCurrentRow(1); // книга: the rows are in Russian order
    window_.runCommand("advanced");
    QWidget* noun = activeWindow();
    EXPECT_EQ(noun->objectName(), "frmNoun");
    EXPECT_EQ(label(noun, "lblNoun0"), "книга");
    click(noun, "cmdGuess");
    backToEditor();
    // The guessed accusative is read straight from the database of the session's open list.
    store::Statement query = window_.session().list().database().prepare(
        "SELECT AccSing FROM Noun JOIN Master USING (Word_ID) WHERE Russian = 'книга'");
    ASSERT_TRUE(query.step());
    EXPECT_EQ(query.text(0), "книгу");
    EXPECT_TRUE(window_.session().isChanged());

    window_.runCommand("advanced"); // unticked: the entry windows close
    // Closed windows are only deleted later. Flushing the deferred deletes lets findChild see that
    // frmNoun is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_.childArea().findChild<QWidget*>("frmNoun"), nullptr);
    editor_->setCurrentRow(2);
    window_.runCommand("advanced");
    EXPECT_EQ(activeWindow()->objectName(), "frmVerb");
    EXPECT_EQ(label(activeWindow(), "lblVerb0"), "читать");

    backToEditor();
    editor_->setCurrentRow(0); // an adverb has no window
    window_.runCommand("advanced");
    // An adverb has no window, so ticking and unticking advanced leaves the editor active.
    window_.runCommand("advanced");
    EXPECT_EQ(activeWindow(), editor_);
}

} // namespace
} // namespace lexibor::entry

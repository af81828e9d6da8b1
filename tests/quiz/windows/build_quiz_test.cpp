/*
 * Runs quiz commands through the main window against a saved list that holds one noun with a
 * genitive singular form. The tests check which quiz window opens and its title, that the list is
 * saved, that a transaction stays pending, and that the scratch tables are gone afterwards. They
 * also check the notice shown when a quiz has nothing to ask.
 */
#include "app/main_window.h"
#include "app/settings_store.h"
#include "notice/notice_box.h"
#include "support/list_fixture.h"
#include "support/test_services.h"

#include <QApplication>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace lexibor::quiz {
namespace {

using lexibor::testing::addWord;

// The object name and title of the modal quiz window, taken before it is closed.
struct ShownWindow {
    QString name;
    QString title;
};

class BuildQuizTest : public ::testing::Test {
  protected:
    // The list is built and saved on disk before any test opens it through the window. Its only
    // noun, стол, has just a genitive singular form.
    void SetUp() override {
        store::buildNewList(path_);
        store::OpenList list(path_);
        const auto noun = addWord(list.database(), "стол", "table", "Noun");
        list.database()
            .prepare("INSERT INTO Noun (Word_ID, GenSing) VALUES (?1, 'стола')")
            .bind(1, noun)
            .run();
        list.save();
    }

    // The queued path answers the file picker that the open command shows.
    void openList() {
        env_.files.picks.push_back(QString::fromStdString(path_.string()));
        window_.runCommand("open");
        ASSERT_TRUE(window_.session().isOpen());
    }

    // Runs a quiz command and closes the quiz window it opens, if any.
    std::optional<ShownWindow> runQuiz(const char* command) {
        std::optional<ShownWindow> shown;
        // If the command opens a modal window, its event loop fires this timer while runCommand is
        // still waiting, and closing the window lets runCommand return. Otherwise processEvents
        // below fires the timer, it finds no modal widget, and shown stays empty.
        QTimer::singleShot(0, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = ShownWindow{modal->objectName(), modal->windowTitle()};
                modal->close();
            }
        });
        window_.runCommand(command);
        QApplication::processEvents();
        return shown;
    }

    store::Database& database() { return window_.session().list().database(); }

    // Matches any schema object with that name, not only tables.
    bool hasTable(const char* name) {
        return database()
            .prepare("SELECT 1 FROM sqlite_master WHERE name = ?1")
            .bind(1, name)
            .step();
    }

    lexibor::testing::TestServices env_;
    std::filesystem::path path_ = env_.dir / "quiz.mdb";
    app::MainWindow window_{env_.services};
};

// Running a quiz saves the list first, clearing its changed mark, and leaves a new transaction
// open. Closing the list without saving still finds both стол and книга in Master, so книга was
// saved by the quiz run.
TEST_F(BuildQuizTest, SavesTheListRunsTheTypedQuizAndKeepsATransactionPending) {
    openList();
    addWord(database(), "книга", "book", "Noun");
    window_.session().markChanged();

    const auto shown = runQuiz("Noun");
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->name, "frmQuiz1");
    EXPECT_EQ(shown->title, "Noun Declension Quiz");
    EXPECT_FALSE(window_.session().isChanged());
    EXPECT_TRUE(database().inTransaction());
    EXPECT_FALSE(hasTable("Test1"));

    // The word added before the quiz was saved by it: closing without saving keeps it.
    ASSERT_TRUE(window_.closeList());
    store::OpenList reopened(path_);
    EXPECT_EQ(reopened.database().queryInteger("SELECT COUNT(*) FROM Master"), 2);
}

// MasTest "1" selects multiple choice, which opens frmQuiz instead of frmQuiz1 and leaves no
// ProGuess table behind.
TEST_F(BuildQuizTest, GeneralQuizOpensTheMultipleChoiceWindowWhenChosen) {
    env_.settings.write("Test", "MasTest", "1");
    openList();
    const auto shown = runQuiz("general");
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->name, "frmQuiz");
    EXPECT_EQ(shown->title, "General Quiz");
    EXPECT_FALSE(hasTable("ProGuess"));
}

// With nominative and genitive off, the noun's only stored form is excluded, so no quiz window
// opens. A notice explains why, and the transaction is still pending.
TEST_F(BuildQuizTest, NoQuestionsOpensNoQuizAndSaysWhy) {
    env_.settings.write("Test", "NounNom", "0");
    env_.settings.write("Test", "NounGen", "0");
    openList();
    EXPECT_FALSE(runQuiz("Noun").has_value());
    EXPECT_TRUE(database().inTransaction());
    EXPECT_FALSE(hasTable("Test1"));
    const notice::NoticeBox* told = window_.notices().current();
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(told->notice().message.startsWith("The Noun quiz has nothing to ask in quiz:"))
        << told->notice().message.toStdString();
}

// NumType "1" makes the numeral command run as the Ordinal quiz.
TEST_F(BuildQuizTest, NumeralQuizRunsAsTheChosenKind) {
    env_.settings.write("Test", "NumType", "1");
    openList();
    const auto shown = runQuiz("Numeral");
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->name, "frmQuiz1");
    EXPECT_EQ(shown->title, "Ordinal Quiz");
}

} // namespace
} // namespace lexibor::quiz

/*
 * Tests the typed and multiple-choice quiz windows and the results window by driving their real
 * widgets, which are found by object name. QuizWindowTest builds quiz windows directly over a
 * QuizList and swaps in WatchedPauses for the pauses service. A `during` hook therefore sees each
 * window after an answer is judged and before the next question appears. QuizCommandTest writes a
 * real list file and opens it through the main window. It then runs quiz commands whose modal quiz
 * is driven from a zero-delay timer queued before the command. The helpers look widgets up by name
 * and record a non-fatal failure naming any widget that is missing.
 */
#include "app/main_window.h"
#include "app/russian_box.h"
#include "app/settings_store.h"
#include "browse/list_editor.h"
#include "quiz/quiz_list.h"
#include "quiz/quiz_run_support.h"
#include "quiz/windows/choice_quiz_window.h"
#include "quiz/windows/results_window.h"
#include "quiz/windows/typed_quiz_window.h"
#include "support/list_fixture.h"
#include "support/test_services.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace lexibor::quiz {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::QuizList;
using lexibor::testing::writeQuestionSet;
using ::testing::ElementsAre;

// Pauses that skip the wait but let a test look at the window while it would be waiting.
class WatchedPauses : public app::Pauses {
  public:
    // Nothing waits here. The duration is recorded and the hook runs at once, so the hook sees
    // exactly the state the window holds during its pause. The hook stays set across pauses until
    // a test assigns a new one.
    void pause(std::chrono::milliseconds duration) override {
        pauses.push_back(duration);
        if (during) {
            during();
        }
    }
    // When empty, pauses are only recorded. A test sets this before the action that judges an
    // answer.
    std::function<void()> during;
    // Every requested duration in call order. Tests count these to learn how many judgments paused
    // and for how long, e.g. 2000 ms for a typed answer and 1400 ms for a choice.
    std::vector<std::chrono::milliseconds> pauses;
};

// EXPECT_NE is non-fatal: a missing name adds a failure carrying the name, the test goes on, and
// nullptr is returned.
template <typename Widget = QWidget> Widget* child(QWidget* window, const QString& name) {
    auto* found = window->findChild<Widget*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Labels are tried first because both labels (lblTest0) and buttons (cmdPass0, optGuess0) are read
// by name. The fallback to QAbstractButton covers push and radio buttons alike.
QString text(QWidget* window, const QString& name) {
    if (auto* label = window->findChild<QLabel*>(name)) {
        return label->text();
    }
    return child<QAbstractButton>(window, name)->text();
}

// QTest clicks at the widget's centre by default. Callers that need a particular point, such as a
// radio indicator, call QTest directly.
void click(QWidget* window, const QString& name) {
    QTest::mouseClick(child(window, name), Qt::LeftButton);
}

// isVisible is false whenever any ancestor is hidden, so once a quiz window closes every mark in
// it reads as not shown.
bool isShown(QWidget* window, const QString& name) {
    return child(window, name)->isVisible();
}

// Every row of a grid, its cells joined by "|".
std::vector<std::string> gridRows(QWidget* window, const QString& name) {
    // Reads display data through the view's model rather than the painted view, so rows scrolled
    // out of sight still count. For example, a row Noun, 1, 75 becomes "Noun|1|75".
    QAbstractItemModel* model = child<QTableView>(window, name)->model();
    std::vector<std::string> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells << model->index(row, column).data().toString();
        }
        rows.push_back(cells.join("|").toStdString());
    }
    return rows;
}

// Horizontal header display text, one entry per model column, in column order.
std::vector<std::string> gridTitles(QWidget* window, const QString& name) {
    QAbstractItemModel* model = child<QTableView>(window, name)->model();
    std::vector<std::string> titles;
    for (int column = 0; column < model->columnCount(); ++column) {
        titles.push_back(model->headerData(column, Qt::Horizontal).toString().toStdString());
    }
    return titles;
}

// The fixture builds windows straight over list_'s database, without the main window or a list
// file.
class QuizWindowTest : public ::testing::Test {
  protected:
    lexibor::testing::TestServices env_;
    WatchedPauses pauses_;
    // Every service comes from env_ except pauses, which is replaced by pauses_. This member must
    // stay declared after env_ and pauses_, because it binds to both at construction.
    app::Services services_{env_.questions, env_.files, env_.settings, env_.sounds,
                            env_.speech,    pauses_,    env_.random,   env_.desktop};
    QuizList list_;
};

// Drives one typed quiz through a miss, a right answer, a pass and a final right answer, checking
// the progress text after each step.
TEST_F(QuizWindowTest, TypedQuizMarksTheAnswerAndShowsTheExpectedOneAfterAMiss) {
    writeQuestionSet(
        list_.db(), "Noun",
        {{"книга", "книги", "Genitive Singular"}, {"стол", "стола", "Genitive Singular"}});
    TypedQuizWindow window(services_, list_.db(), "Noun", {});
    window.show();
    EXPECT_EQ(window.objectName(), "frmQuiz1");
    EXPECT_EQ(window.windowTitle(), "Noun Declension Quiz");
    auto* answer = child<QLineEdit>(&window, "txtResp");
    // The answer box's length limit is the window's own longestAnswer constant.
    EXPECT_EQ(answer->maxLength(), TypedQuizWindow::longestAnswer);
    EXPECT_EQ(text(&window, "cmdPass0"), "&Start");
    EXPECT_EQ(child(&window, "cmdPass0")->toolTip(), "Next Question");
    EXPECT_EQ(child(&window, "cmdPass1")->toolTip(), "Skips Question");
    EXPECT_EQ(child(&window, "cmdPass2")->toolTip(), "Quit Quiz");
    // Skip stays disabled until Start has been clicked, because there is no question yet to skip.
    EXPECT_FALSE(child(&window, "cmdPass1")->isEnabled());

    click(&window, "cmdPass0");
    EXPECT_EQ(text(&window, "cmdPass0"), "&Next");
    EXPECT_TRUE(child(&window, "cmdPass1")->isEnabled());
    EXPECT_EQ(text(&window, "lblTest0"), "книга");
    EXPECT_EQ(text(&window, "lblTest1"), "Genitive Singular");
    // Before any answer is judged, the percent field is blank rather than 0.
    EXPECT_EQ(text(&window, "lblTest2"),
              "Question: 1 out of 2\nNumber Correct: 0\nPercent Correct: ");

    // A miss: the wrong mark and the expected answer stay in view through the pause.
    pauses_.during = [&] {
        EXPECT_TRUE(isShown(&window, "imgRes1"));
        EXPECT_FALSE(isShown(&window, "imgRes0"));
        EXPECT_EQ(answer->text(), "книги");
    };
    // "Книгу" does not match "книги", so it is judged wrong. During the pause the box shows the
    // expected answer. Afterwards the box is cleared and the missed question is queued again, so
    // the total grows from 2 to 3.
    answer->insert("Книгу");
    QTest::keyClick(answer, Qt::Key_Return);
    // Exactly one pause, of 2000 ms, for one judged answer.
    EXPECT_THAT(pauses_.pauses, ElementsAre(std::chrono::milliseconds(2000)));
    EXPECT_FALSE(isShown(&window, "imgRes1"));
    EXPECT_EQ(answer->text(), "");
    EXPECT_EQ(text(&window, "lblTest2"),
              "Question: 2 out of 3\nNumber Correct: 0\nPercent Correct: 0");

    pauses_.during = [&] { EXPECT_TRUE(isShown(&window, "imgRes0")); };
    // Surrounding spaces do not make the answer a miss; the hook expects the right mark.
    answer->insert(" книги ");
    click(&window, "cmdPass0");
    pauses_.during = [&] { EXPECT_EQ(answer->text(), "стола"); };
    // A pass counts as a miss and shows the expected answer. It is stored as "Passed" and queued
    // again: 4 out of 4, and 1 right of 3 judged gives 33.33.
    click(&window, "cmdPass1");
    EXPECT_EQ(text(&window, "lblTest2"),
              "Question: 4 out of 4\nNumber Correct: 1\nPercent Correct: 33.33");
    answer->insert("стола");
    QTest::keyClick(answer, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    // ranToEnd reports that the last question was answered, unlike a quit (see the quitting test).
    EXPECT_TRUE(window.ranToEnd());
    // Each miss stores the quiz type, the question, what was given (typed text or "Passed") and
    // the expected answer.
    EXPECT_THAT(readMisses(list_.db()),
                ElementsAre(MissedQuestion{"Noun", "книга", "Книгу", "книги"},
                            MissedQuestion{"Noun", "стол", "Passed", "стола"}));
    // The second field is the quiz number. The last field is 2 right of 4 asked, which is 50.
    EXPECT_THAT(readResults(list_.db()), ElementsAre(QuizResult{"Noun", 1, 50}));
}

// Enter pressed again to move on, or a letter typed, while the answer is shown, is dropped: the
// next question waits for its own answer.
TEST_F(QuizWindowTest, KeysPressedDuringThePauseDoNotAnswerTheNextQuestion) {
    writeQuestionSet(
        list_.db(), "Noun",
        {{"книга", "книги", "Genitive Singular"}, {"стол", "стола", "Genitive Singular"}});
    TypedQuizWindow window(services_, list_.db(), "Noun", {});
    window.show();
    click(&window, "cmdPass0");
    auto* answer = child<QLineEdit>(&window, "txtResp");
    bool typed = false;
    // std::exchange returns the old flag, so the keys are posted only during the first pause. A
    // second pause, if any, posts nothing more.
    pauses_.during = [&] {
        if (std::exchange(typed, true)) {
            return;
        }
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Return}) {
            const QString text = key == Qt::Key_Return ? QString("\r") : QString("x");
            // postEvent only queues the events. They reach the box later, after the judged
            // question has already moved on.
            QApplication::postEvent(answer, new QKeyEvent(QEvent::KeyPress, key, {}, text));
            QApplication::postEvent(answer, new QKeyEvent(QEvent::KeyRelease, key, {}, text));
        }
    };
    answer->insert("книги");
    QTest::keyClick(answer, Qt::Key_Return);
    // Delivers the queued x and Return now, while стол is asked. The checks below show they
    // neither typed into the box nor judged стол.
    QApplication::processEvents();
    EXPECT_EQ(text(&window, "lblTest0"), "стол");
    EXPECT_EQ(answer->text(), "");
    EXPECT_EQ(text(&window, "lblTest2").toStdString(),
              "Question: 2 out of 2\nNumber Correct: 1\nPercent Correct: 100");
    // No misses at all: the stray Return never judged стол with an empty answer.
    EXPECT_THAT(readMisses(list_.db()), ::testing::IsEmpty());
}

TEST_F(QuizWindowTest, QuittingARunningQuizAsksFirst) {
    writeQuestionSet(list_.db(), "Verb", {{"читать", "читаю", "Я"}});
    {
        // A quiz that was never started closes on Quit without asking anything.
        TypedQuizWindow notStarted(services_, list_.db(), "Verb", {});
        notStarted.show();
        click(&notStarted, "cmdPass2");
        EXPECT_FALSE(notStarted.isVisible());
        EXPECT_TRUE(env_.questions.asked.empty());
    }
    TypedQuizWindow window(services_, list_.db(), "Verb", {});
    EXPECT_EQ(window.windowTitle(), "Verb Conjugation Quiz");
    window.show();
    click(&window, "cmdPass0");
    // The scripted question service answers No, so the quiz must stay open.
    env_.questions.expect("You haven't finished the test.", QMessageBox::No);
    // Escape takes the same path as the Quit button and asks the same question.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(env_.questions.asked.size(), 1U);
    const app::MessageRequest& asked = env_.questions.asked.front();
    EXPECT_EQ(asked.title, "End Quiz");
    EXPECT_EQ(asked.text, "You haven't finished the test.\nAre you sure that you want to quit?");
    EXPECT_EQ(asked.icon, QMessageBox::Question);
    EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(asked.defaultButton, QMessageBox::No);
    // Declining to quit records no result.
    EXPECT_THAT(readResults(list_.db()), ::testing::IsEmpty());

    env_.questions.expect("You haven't finished the test.", QMessageBox::Yes);
    click(&window, "cmdPass2");
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.ranToEnd());
    // Confirming the quit records the result with 0 percent, since the one question was never
    // answered, and ranToEnd stays false.
    EXPECT_THAT(readResults(list_.db()), ElementsAre(QuizResult{"Verb", 1, 0}));
}

TEST_F(QuizWindowTest, TheAnswerBoxHasNoContextMenu) {
    writeQuestionSet(list_.db(), "Verb", {{"читать", "читаю", "Я"}});
    TypedQuizWindow window(services_, list_.db(), "Verb", {});
    window.show();
    auto* answer = child<QLineEdit>(&window, "txtResp");
    bool menuOpened = false;
    // The timer fires only once the event loop runs, which includes inside a menu's own loop. It
    // closes any popup so the test cannot block, and notes that a popup appeared.
    QTimer::singleShot(0, [&menuOpened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuOpened = true;
            popup->close();
        }
    });
    // Both a right click and an explicit mouse-reason context menu event are tried, so either
    // route would have opened a menu.
    QTest::mouseClick(answer, Qt::RightButton);
    QContextMenuEvent fromMouse(QContextMenuEvent::Mouse, QPoint(5, 5),
                                answer->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(answer, &fromMouse);
    QApplication::processEvents();
    EXPECT_FALSE(menuOpened);
}

// The answer box types Latin keys as Russian while the option is on, only where the answer is
// Russian; once a question is judged, Speak (and "Speak answers" at once) says its Russian.
TEST_F(QuizWindowTest, TheAnswerBoxTypesRussianAndSpeakSaysTheJudgedQuestion) {
    // One question asks English to be answered in Russian, the other the reverse.
    writeQuestionSet(list_.db(), "General", {{"book", "книга", "Noun"}, {"стол", "table", "Noun"}});
    app::setTypesRussianWithLatinKeys(env_.settings, true);
    QuizOptions options;
    options.set("MasTest", "0");
    options.set("SpeakAns", "1");
    TypedQuizWindow window(services_, list_.db(), "General", options);
    window.show();
    auto* answer = child<QLineEdit>(&window, "txtResp");
    auto* speak = child<QPushButton>(&window, "cmdSpeak");
    EXPECT_FALSE(speak->isEnabled());
    click(&window, "cmdPass0");
    // The test does not fix the question order. It reads which question was asked first and picks
    // its keys to match.
    const bool firstAsksRussian = text(&window, "lblTest0") == "book";
    // The Latin keys "kniga" become Cyrillic only when the expected answer is Russian. Typed
    // toward an English answer, "table" stays Latin.
    QTest::keyClicks(answer, firstAsksRussian ? "kniga" : "table");
    EXPECT_EQ(answer->text(), firstAsksRussian ? "книга" : "table");
    QTest::keyClick(answer, Qt::Key_Return);
    QTest::keyClicks(answer, firstAsksRussian ? "table" : "kniga");
    EXPECT_EQ(answer->text(), firstAsksRussian ? "table" : "книга");
    // With SpeakAns set, judging the first question speaks its Russian word at once, before Speak
    // is pressed.
    EXPECT_THAT(env_.speech.spoken, ElementsAre(firstAsksRussian ? "книга" : "стол"));
    EXPECT_TRUE(speak->isEnabled());
    // F5 reaches the Speak action from the window and says the same judged question again.
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_EQ(env_.speech.spoken.size(), 2);
    EXPECT_EQ(env_.speech.spoken.back(), env_.speech.spoken.front());
}

TEST_F(QuizWindowTest, WithoutAVoiceSpeakStaysOffAndSaysWhatToInstall) {
    writeQuestionSet(list_.db(), "Noun", {{"книга", "книги", "Genitive Singular"}});
    // The speech service's unavailability text is what the disabled button shows as its tooltip.
    env_.speech.unavailable = "Install the package espeak-ng-data.";
    QuizOptions options;
    options.set("SpeakAns", "1");
    TypedQuizWindow window(services_, list_.db(), "Noun", options);
    window.show();
    click(&window, "cmdPass0");
    // A pass judges the question, which would normally enable Speak.
    click(&window, "cmdPass1");
    auto* speak = child<QPushButton>(&window, "cmdSpeak");
    EXPECT_FALSE(speak->isEnabled());
    EXPECT_EQ(speak->toolTip(), env_.speech.unavailable);
}

TEST_F(QuizWindowTest, NumeralQuizAsksTheNumberOfQuestionsSet) {
    // Nmin equal to Nmax pins the number at 5, whatever the random draw.
    const QuizOptions options =
        lexibor::testing::optionsWith({{"Nques", "2"}, {"Nmin", "5"}, {"Nmax", "5"}});
    env_.random.values = {0.0, 0.5, 0.5}; // 5, neuter genitive
    TypedQuizWindow window(services_, list_.db(), "Cardinal", options);
    EXPECT_EQ(window.windowTitle(), "Cardinal Quiz");
    window.show();
    click(&window, "cmdPass0");
    EXPECT_EQ(text(&window, "lblTest0"), "5");
    EXPECT_EQ(text(&window, "lblTest1"), "Neuter Genitive");
    EXPECT_EQ(text(&window, "lblTest2"),
              "Question: 1 out of 2\nNumber Correct: 0\nPercent Correct: ");
}

TEST_F(QuizWindowTest, ChoiceQuizShowsTheRightChoiceInBlueAfterAMiss) {
    // These list words supply the wrong choices, drawn from words of the same class as the answer.
    list_.word("книга", "book", "Noun");
    list_.word("стол", "table", "Noun");
    list_.word("окно", "window", "Noun");
    writeQuestionSet(list_.db(), "General", {{"книга", "book", "Noun"}, {"стол", "table", "Noun"}});
    // The first question, книга, is drawn with its answer in the second place.
    env_.random.values = {0.0, 0.5};
    ChoiceQuizWindow window(services_, list_.db(), "General", {});
    window.show();
    EXPECT_EQ(window.objectName(), "frmQuiz");
    EXPECT_EQ(window.windowTitle(), "General Quiz");
    EXPECT_FALSE(child(&window, "cmdPass1")->isEnabled());
    click(&window, "cmdPass0");
    EXPECT_EQ(text(&window, "lblTest0"), "книга");
    EXPECT_EQ(text(&window, "optGuess0"), "table");
    EXPECT_EQ(text(&window, "optGuess1"), "book");
    // Unused choice buttons are hidden rather than left empty.
    EXPECT_FALSE(isShown(&window, "optGuess2"));
    EXPECT_FALSE(isShown(&window, "optGuess3"));

    // The normal text colour is kept so the check after the pause can confirm the blue highlight
    // was removed.
    const QColor normal = child(&window, "optGuess1")->palette().color(QPalette::WindowText);
    pauses_.during = [&] {
        EXPECT_TRUE(isShown(&window, "imgRes1"));
        EXPECT_EQ(child(&window, "optGuess1")->palette().color(QPalette::WindowText),
                  QColor(0, 0, 255));
    };
    // A choice is clicked on its round button.
    auto* wrong = child(&window, "optGuess0");
    // The click lands 8 pixels in from the left edge, on the round indicator, not the label text.
    QTest::mouseClick(wrong, Qt::LeftButton, {}, QPoint(8, wrong->height() / 2));
    click(&window, "cmdPass0");
    // Choice answers pause 1400 ms, shorter than the typed quiz's 2000 ms.
    EXPECT_THAT(pauses_.pauses, ElementsAre(std::chrono::milliseconds(1400)));
    EXPECT_EQ(child(&window, "optGuess1")->palette().color(QPalette::WindowText), normal);
    // The wrong choice is unchecked before the next question, so it cannot carry over as that
    // question's answer.
    EXPECT_FALSE(child<QRadioButton>(&window, "optGuess0")->isChecked());

    // Next without a choice marks nothing and asks again; a double-click answers.
    pauses_.during = [&] {
        EXPECT_FALSE(isShown(&window, "imgRes0"));
        EXPECT_FALSE(isShown(&window, "imgRes1"));
    };
    click(&window, "cmdPass0");
    EXPECT_EQ(text(&window, "lblTest1"),
              "Question: 3 out of 3\nNumber Correct: 0\nPercent Correct: 0");
    pauses_.during = [&] { EXPECT_TRUE(isShown(&window, "imgRes0")); };
    // A double-click both chooses and judges, with no Next click needed.
    QTest::mouseDClick(child(&window, "optGuess0"), Qt::LeftButton);
    EXPECT_EQ(text(&window, "lblTest0"), "стол");
    QTest::mouseDClick(child(&window, "optGuess0"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_THAT(readMisses(list_.db()),
                ElementsAre(MissedQuestion{"General", "книга", "table", "book"}));
    // 1 right of 2 asked gives 50; the single miss stores the chosen text "table".
    EXPECT_THAT(readResults(list_.db()), ElementsAre(QuizResult{"General", 1, 50}));
}

// Keys alone answer: arrows and digits choose, Enter judges and moves on.
// With no other word of its class, a question has no wrong choices and is left out; when that
// leaves nothing, the window says why before it closes.
TEST_F(QuizWindowTest, AChoiceQuizWithNothingToOfferSaysWhy) {
    list_.word("книга", "book", "Noun");
    list_.word("читать", "to read", "Verb");
    writeQuestionSet(list_.db(), "General",
                     {{"книга", "book", "Noun"}, {"читать", "to read", "Verb"}});
    ChoiceQuizWindow window(services_, list_.db(), "General", {});
    window.show();
    // The only noun and the only verb each lack another word of their class, so both questions are
    // dropped.
    env_.questions.expect("No question could be offered as a multiple choice");
    click(&window, "cmdPass0");
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(env_.questions.asked.size(), 1U);
    EXPECT_EQ(env_.questions.asked[0].title, "General Quiz");
    // The message points to the other kind of quiz as the alternative.
    EXPECT_THAT(env_.questions.asked[0].text.toStdString(),
                ::testing::HasSubstr("Fill in the Blank"));
}

TEST_F(QuizWindowTest, ChoiceQuizIsAnsweredFromTheKeyboard) {
    list_.word("книга", "book", "Noun");
    list_.word("стол", "table", "Noun");
    list_.word("окно", "window", "Noun");
    writeQuestionSet(list_.db(), "General", {{"книга", "book", "Noun"}, {"стол", "table", "Noun"}});
    env_.random.values = {0.0, 0.5}; // книга first, its answer in the second place
    ChoiceQuizWindow window(services_, list_.db(), "General", {});
    window.show();
    window.activateWindow();
    // Key events reach the focused radio only in an active window, so the test waits for
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    click(&window, "cmdPass0");
    auto* first = child<QRadioButton>(&window, "optGuess0");
    auto* second = child<QRadioButton>(&window, "optGuess1");
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_TRUE(second->isChecked());
    QTest::keyClick(second, Qt::Key_Up);
    EXPECT_TRUE(first->isChecked());
    // The digit 2 selects the second choice directly.
    QTest::keyClick(first, Qt::Key_2);
    EXPECT_TRUE(second->isChecked());
    pauses_.during = [&] { EXPECT_TRUE(isShown(&window, "imgRes0")); };
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(text(&window, "lblTest0"), "стол");
    // One Return both judged and moved on, shown by a single pause.
    EXPECT_EQ(pauses_.pauses.size(), 1u);
}

// Both kinds of quiz window open with Start in focus, and Enter starts the quiz from there.
TEST_F(QuizWindowTest, EnterStartsAQuizFromTheFocusItOpensWith) {
    list_.word("книга", "book", "Noun");
    list_.word("стол", "table", "Noun");
    writeQuestionSet(list_.db(), "General", {{"книга", "book", "Noun"}, {"стол", "table", "Noun"}});
    // Random values are consumed in order by the windows' draws, fixing the choice window's
    // question and layout.
    env_.random.values = {0.0, 0.5};
    TypedQuizWindow typed(services_, list_.db(), "General", {});
    ChoiceQuizWindow choice(services_, list_.db(), "General", {});
    // Each window is shown, checked and hidden in turn, so the next one can become the active
    // window.
    for (QWidget* window : std::initializer_list<QWidget*>{&typed, &choice}) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_EQ(QApplication::focusWidget(), child(window, "cmdPass0"))
            << window->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(text(window, "cmdPass0"), "&Next") << window->objectName().toStdString();
        EXPECT_FALSE(text(window, "lblTest0").isEmpty());
        window->hide();
    }
}

// Whole quizzes run from the main window's quiz commands on a real list.
class QuizCommandTest : public ::testing::Test {
  protected:
    // Builds and saves a list file of three nouns with their genitives, then opens it through the
    // main window's "open" command.
    void SetUp() override {
        store::buildNewList(path_);
        {
            store::OpenList list(path_);
            for (const auto& [russian, english, genitive] :
                 {std::tuple{"книга", "book", "книги"}, std::tuple{"стол", "table", "стола"},
                  std::tuple{"окно", "window", "окна"}}) {
                const auto id = addWord(list.database(), russian, english, "Noun");
                list.database()
                    .prepare("INSERT INTO Noun (Word_ID, GenSing) VALUES (?1, ?2)")
                    .bind(1, id)
                    .bind(2, genitive)
                    .run();
                // Keyed by the Russian question, then by the label shown under it: a typed quiz
                // names the form in lblTest1, and a choice quiz is answered by the "Noun" entry,
                // the English text.
                answers_[russian] = {
                    {"Genitive Singular", genitive}, {"In English", english}, {"Noun", english}};
            }
            list.save();
        }
        // The file picker returns this path when "open" asks for a file.
        env_.files.picks.push_back(QString::fromStdString(path_.string()));
        window_.runCommand("open");
        ASSERT_TRUE(window_.session().isOpen());
    }

    // Runs a quiz command and answers every question right, after `misses` wrong answers.
    void runQuiz(const char* command, int misses) {
        // Queued before runCommand, the timer fires inside the modal quiz's event loop, so
        // activeModalWidget is the quiz. `misses` is a mutable copy that counts down, so only the
        // first `misses` answers are wrong.
        QTimer::singleShot(0, [this, misses]() mutable {
            QWidget* quiz = QApplication::activeModalWidget();
            ASSERT_NE(quiz, nullptr);
            click(quiz, "cmdPass0");
            // Loops until the last judgment hides the quiz. A miss requeues its question, so the
            // loop runs more times than there are words.
            while (quiz->isVisible()) {
                const auto& answer = answers_[text(quiz, "lblTest0").toStdString()];
                if (auto* box = quiz->findChild<QLineEdit*>("txtResp")) {
                    const std::string label = text(quiz, "lblTest1").toStdString();
                    // "не то" never matches any expected answer.
                    box->insert(QString::fromStdString(misses > 0 ? "не то" : answer.at(label)));
                    QTest::keyClick(box, Qt::Key_Return);
                } else {
                    // No answer box means a choice quiz, answered by double-clicking.
                    choose(quiz, answer.at("Noun"), misses > 0);
                }
                --misses;
            }
        });
        window_.runCommand(command);
    }

    // Double-clicks the right choice, or a wrong one.
    static void choose(QWidget* quiz, const std::string& right, bool wrong) {
        // Takes the first visible choice whose text matches the right answer, or, when `wrong` is
        // set, the first one that does not match.
        for (auto* choice : quiz->findChildren<QRadioButton*>()) {
            if (choice->isVisible() && (choice->text().toStdString() == right) != wrong) {
                QTest::mouseDClick(choice, Qt::LeftButton);
                return;
            }
        }
    }

    // The open session's database, reached through the main window, holds what the quizzes record.
    store::Database& database() { return window_.session().list().database(); }

    lexibor::testing::TestServices env_;
    std::filesystem::path path_ = env_.dir / "quiz.mdb";
    app::MainWindow window_{env_.services};
    std::map<std::string, std::map<std::string, std::string>> answers_;
};

TEST_F(QuizCommandTest, AFinishedTypedQuizShowsItsResultsWhichResetClears) {
    env_.settings.write("Test", "NounNom", "0");
    // One miss, then every answer right.
    runQuiz("Noun", 1);
    ResultsWindow* results = app::openChildWindow<ResultsWindow>(window_.childArea());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->objectName(), "frmFeedback");
    EXPECT_EQ(results->windowTitle(), "Feedback");
    // Recording the quiz leaves the session unchanged.
    EXPECT_FALSE(window_.session().isChanged());
    EXPECT_THAT(gridTitles(results, "dbgTest"),
                ElementsAre("Quiz Type", "Quiz Number", "Percent Correct"));
    EXPECT_THAT(gridTitles(results, "dbgFeed"),
                ElementsAre("Quiz Type", "Question", "Your Response", "Correct Answer"));
    // Three right of four asked.
    EXPECT_THAT(gridRows(results, "dbgTest"), ElementsAre("Noun|1|75"));
    EXPECT_THAT(gridRows(results, "dbgFeed"), ElementsAre("Noun|книга|не то|книги"));
    EXPECT_EQ(text(results, "cmdDone0"), "&Done");
    EXPECT_EQ(child(results, "cmdDone1")->toolTip(), "Clears the Test Log");

    // A second quiz is numbered on, and the results are listed by type, then number.
    env_.settings.write("Test", "NumType", "0");
    env_.settings.write("Test", "Nques", "1");
    env_.settings.write("Test", "Nmin", "3");
    env_.settings.write("Test", "Nmax", "3");
    env_.settings.write("Test", "Ndecl", "0");
    // The Numeral command's quiz is read as "3", with the label "Masculine Nominative".
    answers_["3"] = {{"Masculine Nominative", "три"}};
    runQuiz("Numeral", 0);
    results = app::openChildWindow<ResultsWindow>(window_.childArea());
    ASSERT_NE(results, nullptr);
    // The numeral quiz records under the type Cardinal with the next number, 2. Rows are ordered
    // by type, then number.
    EXPECT_THAT(gridRows(results, "dbgTest"), ElementsAre("Cardinal|2|100", "Noun|1|75"));

    // Reset empties both grids and disables itself. It also marks the list changed and sets the
    // stored test number back to 0.
    click(results, "cmdDone1");
    EXPECT_TRUE(gridRows(results, "dbgTest").empty());
    EXPECT_TRUE(gridRows(results, "dbgFeed").empty());
    EXPECT_FALSE(child(results, "cmdDone1")->isEnabled());
    EXPECT_TRUE(window_.session().isChanged());
    EXPECT_EQ(database().queryInteger("SELECT TestNum FROM Settings"), 0);

    click(results, "cmdDone0");
    // Lets the closed results window leave the child area before the lookup.
    QApplication::processEvents();
    EXPECT_EQ(app::openChildWindow<ResultsWindow>(window_.childArea()), nullptr);
}

TEST_F(QuizCommandTest, AFinishedChoiceQuizReturnsToTheListEditor) {
    env_.settings.write("Test", "MasTest", "1");
    env_.settings.write("Test", "MasIncPro", "0");
    // Two misses: 3 right of 5 asked gives 60.
    runQuiz("General", 2);
    EXPECT_EQ(app::openChildWindow<ResultsWindow>(window_.childArea()), nullptr);
    EXPECT_NE(browse::ListEditor::of(window_), nullptr);
    EXPECT_FALSE(window_.session().isChanged());
    // Three right of five asked.
    EXPECT_THAT(readResults(database()), ElementsAre(QuizResult{"General", 1, 60}));

    window_.runCommand("feed");
    ResultsWindow* results = app::openChildWindow<ResultsWindow>(window_.childArea());
    ASSERT_NE(results, nullptr);
    EXPECT_THAT(gridRows(results, "dbgTest"), ElementsAre("General|1|60"));
    // Closing the list also closes the results window.
    ASSERT_TRUE(window_.closeList());
    EXPECT_EQ(app::openChildWindow<ResultsWindow>(window_.childArea()), nullptr);
}

TEST_F(QuizCommandTest, AQuizOrAResetTheListRefusesNamesTheListAndKeepsTheHistory) {
    env_.settings.write("Test", "NounNom", "0");
    recordResult(database(), {"Noun", 1, 75});
    // The trigger makes every insert into Feedback fail with its own message, so the quiz cannot
    // record its first miss.
    database().execute("CREATE TRIGGER full BEFORE INSERT ON Feedback "
                       "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    // The message names the list by its file name without extension, "quiz".
    env_.questions.expect("The quiz on quiz cannot go on.");
    runQuiz("Noun", 1);
    // The database's own error text is passed on in the message.
    EXPECT_THAT(env_.questions.asked.back().text.toStdString(),
                ::testing::HasSubstr("the disk is full"));

    // A second trigger makes deletes from Results fail, so Reset cannot clear the history.
    database().execute("CREATE TRIGGER kept BEFORE DELETE ON Results "
                       "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    window_.runCommand("feed");
    ResultsWindow* results = app::openChildWindow<ResultsWindow>(window_.childArea());
    ASSERT_NE(results, nullptr);
    env_.questions.expect("The results of quiz could not be cleared.");
    click(results, "cmdDone1");
    // The earlier result survives the failed reset.
    EXPECT_THAT(gridRows(results, "dbgTest"), ElementsAre("Noun|1|75"));

    // A change the list refuses to save stops the quiz before it starts, and stays pending.
    database().execute(
        "CREATE TABLE Topic (Id INTEGER PRIMARY KEY);"
        "CREATE TABLE Note (Topic INTEGER REFERENCES Topic DEFERRABLE INITIALLY DEFERRED);"
        "INSERT INTO Note VALUES (7)");
    // The deferred foreign key fails only at commit, so saving the pending change before the quiz
    // fails.
    window_.session().markChanged();
    env_.questions.expect("The quiz on quiz could not be set up.");
    window_.runCommand("Noun");
    EXPECT_TRUE(window_.session().isChanged());
    // The refused save leaves the change pending and the transaction open.
    EXPECT_TRUE(database().inTransaction());
}

TEST_F(QuizCommandTest, ResetIsDisabledWithoutResultsEvenWithMissesListed) {
    // A recorded miss with no recorded result.
    recordMiss(database(), {"Noun", "книга", "Passed", "книги"});
    window_.runCommand("feed");
    ResultsWindow* results = app::openChildWindow<ResultsWindow>(window_.childArea());
    ASSERT_NE(results, nullptr);
    EXPECT_THAT(gridRows(results, "dbgFeed"), ElementsAre("Noun|книга|Passed|книги"));
    // Reset follows the Results grid, not the misses grid.
    EXPECT_FALSE(child(results, "cmdDone1")->isEnabled());
}

} // namespace
} // namespace lexibor::quiz

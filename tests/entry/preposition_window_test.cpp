/*
 * Drives the preposition entry window: each test opens a window for a word, ticks or fills case
 * boxes, leaves the window and then reads the Preposition row back from the list's database.
 * Ticking a case check box enables its text box. Leaving stores each case's text in its own column
 * and a code in Mul that depends on how many cases are ticked. Changing the session's current word
 * before activate() makes the same window load another word.
 */
#include "entry/entry_fixture.h"

#include <QApplication>
#include <QCheckBox>

namespace lexibor::entry {
namespace {

class PrepositionWindowTest : public EntryFixture {};

// Follows one case from tick to store and back. The text offered when the case is ticked is the
// word's English meaning.
TEST_F(PrepositionWindowTest, TickingACaseOffersTheMeaningAndUntickingEmptiesIt) {
    const std::int64_t id = addWord("без", "without", "Preposition");
    QWidget* window = open(id, "Preposition");
    EXPECT_EQ(window->windowTitle(), "Preposition");
    EXPECT_FALSE(hasRow("Preposition", id)); // created by the first store
    EXPECT_FALSE(enabled(window, "txtCase3"));
    // chkCase3 pairs with the GenEng column, as the row read after leave() shows.
    click(window, "chkCase3");
    EXPECT_TRUE(enabled(window, "txtCase3"));
    EXPECT_EQ(box(window, "txtCase3")->text(), "without");
    leave();
    EXPECT_EQ(text("Preposition", "GenEng", id), "without");
    // An unticked case is stored as an empty string rather than NULL, which this read would return
    // as std::nullopt.
    EXPECT_EQ(text("Preposition", "AccEng", id), "");
    // A single ticked case stores Mul 0.
    EXPECT_EQ(code("Preposition", "Mul", id), 0);
    activate(window);
    // Unticking both disables the box and clears its text, so the next store empties GenEng.
    click(window, "chkCase3");
    EXPECT_FALSE(enabled(window, "txtCase3"));
    EXPECT_EQ(box(window, "txtCase3")->text(), "");
    leave();
    EXPECT_EQ(text("Preposition", "GenEng", id), "");
}

// Several ticked cases make a preposition of several cases, counted by the ticks: a ticked case
// whose meaning was emptied still counts.
TEST_F(PrepositionWindowTest, SeveralTickedCasesAreStoredAsSeveral) {
    const std::int64_t id = addWord("в", "in", "Preposition");
    QWidget* window = open(id, "Preposition");
    // chkCase1 and chkCase4 pair with AccEng and PreEng; both boxes are offered the meaning, then
    // case 1's text is replaced.
    click(window, "chkCase1");
    click(window, "chkCase4");
    // The padding is trimmed when stored, which gives "into".
    box(window, "txtCase1")->setText("  into ");
    leave();
    EXPECT_EQ(text("Preposition", "AccEng", id), "into");
    EXPECT_EQ(text("Preposition", "PreEng", id), "in");
    EXPECT_EQ(text("Preposition", "InsEng", id), "");
    // Two ticked cases store Mul 1.
    EXPECT_EQ(code("Preposition", "Mul", id), 1);
    activate(window);
    // Clearing a ticked case's text keeps its tick, so this store still counts two cases; the tick
    // goes only at the next load.
    box(window, "txtCase1")->clear();
    leave();
    EXPECT_EQ(code("Preposition", "Mul", id), 1);
    activate(window); // the emptied case is no longer governed
    EXPECT_FALSE(child<QCheckBox>(window, "chkCase1")->isChecked());
    leave();
    // With one tick left after the reload, Mul drops back to 0.
    EXPECT_EQ(code("Preposition", "Mul", id), 0);
}

TEST_F(PrepositionWindowTest, ALoadTicksExactlyTheCasesWithAStoredMeaning) {
    const std::int64_t id = addWord("с", "with", "Preposition");
    // The row mixes '', NULL and text. Only GenEng and InsEng hold a meaning, so neither NULL nor
    // an empty string may tick a case.
    database()
        .prepare("INSERT INTO Preposition (Word_ID, Mul, NomEng, AccEng, DatEng, GenEng, InsEng, "
                 "PreEng) VALUES (?1, 1, '', NULL, '', 'from', 'together with', '')")
        .bind(1, id)
        .run();
    QWidget* window = open(id, "Preposition");
    // Index i follows chkCase0 to chkCase5; the trues at 3 and 5 match GenEng and InsEng.
    const bool ticked[] = {false, false, false, true, false, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(child<QCheckBox>(window, QString("chkCase%1").arg(i))->isChecked(), ticked[i])
            << i;
        EXPECT_EQ(enabled(window, QString("txtCase%1").arg(i)), ticked[i]) << i;
    }
    EXPECT_EQ(box(window, "txtCase3")->text(), "from");
    EXPECT_EQ(box(window, "txtCase5")->text(), "together with");
}

// A load that locks the box holding the focus leaves the focus on a control of the same window.
TEST_F(PrepositionWindowTest, AfterALoadTheFocusStaysInTheWindowOnAControlThatWorks) {
    const std::int64_t from = addWord("из", "out of", "Preposition");
    const std::int64_t without = addWord("без", "without", "Preposition");
    QWidget* window = open(from, "Preposition");
    click(window, "chkCase3");
    box(window, "txtCase3")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box(window, "txtCase3"));
    leave();
    // The other word has no Preposition row, so its load leaves case 3 unticked and disables the
    // txtCase3 box that holds the focus.
    window_.session().setCurrentWord({without, "Preposition"});
    activate(window);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // The focus must neither leave the window nor rest on a disabled control.
    EXPECT_TRUE(window->isAncestorOf(focused)) << focused->objectName().toStdString();
    EXPECT_TRUE(focused->isEnabled()) << focused->objectName().toStdString();
}

} // namespace
} // namespace lexibor::entry

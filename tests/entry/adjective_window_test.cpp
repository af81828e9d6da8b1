#include "entry/entry_fixture.h"

#include <QTabBar>

namespace lexibor::entry {
namespace {

class AdjectiveWindowTest : public EntryFixture {
  protected:
    // Finds the tab strip by name. The tests read its enabled state as whether the learner may
    // switch pages.
    static QTabBar* tabs(const QWidget* window) { return child<QTabBar>(window, "tbsOptions"); }
};

// A word in -ый is stored as soon as its window opens, with Type 0 and both-forms chosen.
// Long-only stays open to the learner, while short-only is disabled.
TEST_F(AdjectiveWindowTest, ANewAdjectiveInYGetsBothFormsAndCannotBeShortOnly) {
    const std::int64_t id = addWord("красивый", "beautiful", "Adjective");
    QWidget* window = open(id, "Adjective");
    // A Type of 0 rather than nullopt shows the detail row exists before any leave().
    EXPECT_EQ(code("Adjective", "Type", id), 0);
    // Comp reads as nullopt, so the column is null rather than empty until something is stored.
    EXPECT_EQ(text("Adjective", "Comp", id), std::nullopt);
    EXPECT_TRUE(chosen(window, "optType0"));
    EXPECT_TRUE(enabled(window, "optType1"));
    EXPECT_FALSE(enabled(window, "optType2"));
    EXPECT_TRUE(tabs(window)->isEnabled());
    EXPECT_EQ(label(window, "lblAdj0"), "красивый");
    EXPECT_EQ(label(window, "lblAdj1"), "beautiful");
}

// A word not in -й was entered in its short form: its type is stored as short form only.
TEST_F(AdjectiveWindowTest, ANewAdjectiveNotInYIsShortFormOnly) {
    const std::int64_t id = addWord("рад", "glad", "Adjective");
    QWidget* window = open(id, "Adjective");
    EXPECT_EQ(code("Adjective", "Type", id), 2);
    EXPECT_TRUE(chosen(window, "optType2"));
    EXPECT_FALSE(enabled(window, "optType0"));
    EXPECT_FALSE(enabled(window, "optType1"));
    EXPECT_TRUE(enabled(window, "optType2"));
    // Short-only moves the strip to its second page and locks it there, so only picOptions1 is
    // visible.
    EXPECT_EQ(tabs(window)->currentIndex(), 1);
    EXPECT_FALSE(tabs(window)->isEnabled());
    EXPECT_TRUE(child<QWidget>(window, "picOptions1")->isVisible());
    EXPECT_FALSE(child<QWidget>(window, "picOptions0")->isVisible());
    // Guessing in short-only mode leaves the comparative empty and fills txtAdj5 with рады from
    // рад.
    click(window, "cmdGuess");
    EXPECT_EQ(box(window, "txtAdj0")->text(), "");
    EXPECT_EQ(box(window, "txtAdj5")->text(), "рады");
}

// Long-only chosen while on the second page jumps back to page 0, locks the strip and clears
// txtAdj2 but keeps the comparative. Going back to both does not restore what was cleared.
TEST_F(AdjectiveWindowTest, LongFormOnlyEmptiesTheShortFormsAndKeepsTheFirstPage) {
    const std::int64_t id = addWord("тихий", "quiet", "Adjective");
    QWidget* window = open(id, "Adjective");
    click(window, "cmdGuess");
    EXPECT_EQ(box(window, "txtAdj0")->text(), "тише");
    EXPECT_EQ(box(window, "txtAdj1")->text(), "тишайший");
    EXPECT_EQ(box(window, "txtAdj2")->text(), "тих");
    tabs(window)->setCurrentIndex(1);
    click(window, "optType1");
    EXPECT_EQ(tabs(window)->currentIndex(), 0);
    EXPECT_FALSE(tabs(window)->isEnabled());
    EXPECT_EQ(box(window, "txtAdj2")->text(), "");
    EXPECT_EQ(box(window, "txtAdj0")->text(), "тише");
    click(window, "optType0");
    EXPECT_TRUE(tabs(window)->isEnabled());
    EXPECT_EQ(box(window, "txtAdj2")->text(), ""); // nothing comes back
    click(window, "optType1");
    // leave() stores the word. ShortMas then reads as an empty string rather than null, so a
    // cleared box is stored as ''.
    leave();
    EXPECT_EQ(code("Adjective", "Type", id), 1);
    EXPECT_EQ(text("Adjective", "Comp", id), "тише");
    EXPECT_EQ(text("Adjective", "ShortMas", id), "");

    activate(window); // a long-form-only adjective opens on its first page, locked
    EXPECT_EQ(tabs(window)->currentIndex(), 0);
    EXPECT_FALSE(tabs(window)->isEnabled());
}

// Ctrl+Tab moves to the next tab and from the last back to the first, but not while the learner
// may not switch pages.
TEST_F(AdjectiveWindowTest, ControlTabSelectsTheNextTabWhileTheStripIsAvailable) {
    const std::int64_t id = addWord("новый", "new", "Adjective");
    QWidget* window = open(id, "Adjective");
    QLineEdit* comparative = box(window, "txtAdj0");
    comparative->setFocus();
    QTest::keyClick(comparative, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs(window)->currentIndex(), 1);
    // From txtAdj6 on the last page, Ctrl+Tab wraps back to page 0.
    QLineEdit* usage = box(window, "txtAdj6");
    QTest::keyClick(usage, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs(window)->currentIndex(), 0);
    // Long-only locks the strip, so the same key leaves the index at 0.
    click(window, "optType1");
    QTest::keyClick(usage, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs(window)->currentIndex(), 0);
}

// Blanks and tabs around typed text are cut when storing. Guessed forms such as нова are stored
// alongside the typed ones.
TEST_F(AdjectiveWindowTest, FormsAreStoredTrimmed) {
    const std::int64_t id = addWord("новый", "new", "Adjective");
    QWidget* window = open(id, "Adjective");
    click(window, "cmdGuess");
    EXPECT_EQ(box(window, "txtAdj0")->text(), ""); // -ов- adjectives have no simple comparative
    box(window, "txtAdj0")->setText(" новее ");
    box(window, "txtAdj6")->setText("\tof things ");
    // Leaving for the editor is what writes the boxes to the list.
    leave();
    EXPECT_EQ(text("Adjective", "Comp", id), "новее");
    EXPECT_EQ(text("Adjective", "ShortFem", id), "нова");
    EXPECT_EQ(text("Adjective", "Usage", id), "of things");
}

} // namespace
} // namespace lexibor::entry

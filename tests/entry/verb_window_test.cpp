/*
 * Tests the verb entry window. It covers aspect codes in the Verb table's Perfect column against
 * the aspect options, the motion box and the labels, and the reflexive code stored by the first
 * load. It also covers the partner combo, filled from other verbs of the same meaning, and the
 * guess command that fills the form boxes. Helpers seed Verb rows before a window's first load and
 * read the tense tab and partner list back.
 */
#include "entry/entry_fixture.h"
#include "entry/verb_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>

namespace lexibor::entry {
namespace {

class VerbWindowTest : public EntryFixture {
  protected:
    // Inserts a Verb row holding only Word_ID and Perfect, so the window's first load finds a row
    // and shows that code.
    void setPerfect(std::int64_t id, int perfect) {
        database()
            .prepare("INSERT INTO Verb (Word_ID, Perfect) VALUES (?1, ?2)")
            .bind(1, id)
            .bind(2, std::int64_t{perfect})
            .run();
    }
    // Text of the first tab, which changes with the aspect; the & marks the Qt mnemonic letter.
    static QString tenseTab(const QWidget* window) {
        return child<QTabBar>(window, "tbsOptions")->tabText(0);
    }
    // Items of the partner combo in list order.
    static QStringList partners(const QWidget* window) {
        auto* combo = child<QComboBox>(window, "Combo1");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        return items;
    }
};

// The first load stores the reflexive code and makes a new verb imperfective.
TEST_F(VerbWindowTest, ANewVerbIsStoredImperfectiveWithItsReflexiveCode) {
    const std::int64_t id = addWord("читать", "to read", "Verb");
    QWidget* window = open(id, "Verb");
    EXPECT_EQ(code("Verb", "Perfect", id), 1);
    EXPECT_EQ(code("Verb", "Reflex", id), 0);
    // The first load creates the row but leaves the forms NULL.
    EXPECT_EQ(text("Verb", "Ya", id), std::nullopt);
    EXPECT_TRUE(chosen(window, "optPerf1"));
    EXPECT_EQ(tenseTab(window), "P&resent Tense");
    EXPECT_EQ(label(window, "lblVerb19"), "Perfective:");
    // With code 1 the direction option optPerf2 starts disabled.
    EXPECT_FALSE(enabled(window, "optPerf2"));
    EXPECT_EQ(box(window, "txtVerb0")->text(), "");
    // lblVerb0 shows the word's Russian, while the form box txtVerb0 starts empty.
    EXPECT_EQ(label(window, "lblVerb0"), "читать");
    QLineEdit* usage = box(window, "txtVerb14");
    usage->setFocus();
    // Ctrl+Tab from a text box steps through the four option tabs and wraps from the last back to
    // 0.
    for (const int next : {1, 2, 3, 0}) {
        QTest::keyClick(usage, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(child<QTabBar>(window, "tbsOptions")->currentIndex(), next);
    }
    EXPECT_TRUE(child<QWidget>(window, "picOption0")->isVisible());
    leave();

    // The first load derives the reflexive code from the Russian text: 1 for "мыть(ся)", 2 for
    // "учиться", 0 for "нестись", as for "читать" above.
    for (const auto& [russian, reflex] :
         {std::pair{"мыть(ся)", 1}, std::pair{"учиться", 2}, std::pair{"нестись", 0}}) {
        const std::int64_t verb = addWord(russian, "x", "Verb");
        // Each word loads into the same window once the session's current word changes and the
        // window is activated.
        window_.session().setCurrentWord({verb, "Verb"});
        activate(window);
        EXPECT_EQ(code("Verb", "Reflex", verb), reflex) << russian;
        leave();
    }
}

// One row of the aspect table: a stored Perfect code and what the window should show for it.
struct MotionCase {
    int perfect;
    const char* aspect;
    const char* direction; // nullptr: none chosen
    const char* partnerLabel;
    const char* tenseTab;
};

TEST_F(VerbWindowTest, AspectCodesLoadIntoTheOptionsAndAreStoredBack) {
    for (const MotionCase& motion :
         {MotionCase{0, "optPerf0", nullptr, "Imperfective:", "Futu&re Tense"},
          MotionCase{2, "optPerf1", "optPerf2", "Unidirectional:", "P&resent Tense"},
          MotionCase{3, "optPerf1", "optPerf3", "Perfective:", "P&resent Tense"},
          MotionCase{4, "optPerf0", nullptr, "Multidirectional:", "Futu&re Tense"}}) {
        SCOPED_TRACE(motion.perfect);
        const std::int64_t id = addWord("ходить", "to go", "Verb");
        setPerfect(id, motion.perfect);
        QWidget* window = open(id, "Verb");
        // The motion box is checked for every code above 1.
        EXPECT_EQ(child<QCheckBox>(window, "chkMotion")->isChecked(), motion.perfect > 1);
        EXPECT_TRUE(chosen(window, motion.aspect));
        for (const char* direction : {"optPerf2", "optPerf3"}) {
            EXPECT_EQ(chosen(window, direction), motion.direction == QString(direction));
            // The direction options are enabled only for codes 2 and 3. Code 4 therefore shows a
            // checked motion box with both directions disabled.
            EXPECT_EQ(enabled(window, direction), motion.perfect == 2 || motion.perfect == 3);
        }
        EXPECT_EQ(label(window, "lblVerb19"), motion.partnerLabel);
        EXPECT_EQ(tenseTab(window), motion.tenseTab);
        leave();
        // Leaving without a change stores back the loaded code.
        EXPECT_EQ(code("Verb", "Perfect", id), motion.perfect);
    }
}

// The code is rebuilt on leaving. From 3, unchecking motion drops the direction and stores 1, and
// checking it again with no direction still stores 1. Choosing optPerf0 and then checking motion
// stores 4.
TEST_F(VerbWindowTest, TheMotionBoxAndAspectMakeTheCode) {
    const std::int64_t id = addWord("идти", "to go", "Verb");
    setPerfect(id, 3);
    QWidget* window = open(id, "Verb");
    click(window, "chkMotion"); // unchecked: the direction goes
    EXPECT_FALSE(chosen(window, "optPerf3"));
    EXPECT_EQ(label(window, "lblVerb19"), "Perfective:");
    leave();
    EXPECT_EQ(code("Verb", "Perfect", id), 1);

    activate(window);
    click(window, "chkMotion");
    EXPECT_TRUE(enabled(window, "optPerf2"));
    leave();
    EXPECT_EQ(code("Verb", "Perfect", id), 1); // no direction chosen

    activate(window);
    click(window, "optPerf0");
    // Choosing optPerf0 changes the tense tab and the partner label at once, before any store.
    EXPECT_EQ(tenseTab(window), "Futu&re Tense");
    EXPECT_EQ(label(window, "lblVerb19"), "Imperfective:");
    click(window, "chkMotion");
    EXPECT_EQ(label(window, "lblVerb19"), "Multidirectional:");
    leave();
    EXPECT_EQ(code("Verb", "Perfect", id), 4);
}

// Partner candidates are the other verbs with the same meaning, by Russian; a text with an
// apostrophe is matched like any other.
TEST_F(VerbWindowTest, PartnersAreTheOtherVerbsWithTheSameMeaning) {
    // Only verbs count. The noun of the same meaning is left out, "To Read" matches in spite of
    // its capitals, and the word itself is not offered.
    const std::int64_t read = addWord("читать", "to read", "Verb");
    addWord("прочитать", "to read", "Verb");
    addWord("почитать", "To Read", "Verb");
    addWord("чтение", "to read", "Noun");
    const std::int64_t know = addWord("не знать", "don't know", "Verb");
    addWord("знать не знать", "don't know", "Verb");
    // A stored Partner becomes the combo's current text on load.
    database()
        .prepare("INSERT INTO Verb (Word_ID, Partner) VALUES (?1, 'прочитать')")
        .bind(1, read)
        .run();
    QWidget* window = open(read, "Verb");
    EXPECT_EQ(partners(window), QStringList({"почитать", "прочитать"}));
    EXPECT_EQ(child<QComboBox>(window, "Combo1")->currentText(), "прочитать");
    leave();
    window_.session().setCurrentWord({know, "Verb"});
    activate(window);
    EXPECT_EQ(partners(window), QStringList({"знать не знать"}));
    EXPECT_EQ(child<QComboBox>(window, "Combo1")->currentText(), "");
    // A typed partner need not be in the list; it is stored trimmed.
    child<QComboBox>(window, "Combo1")->setEditText(" не ведать ");
    leave();
    EXPECT_EQ(text("Verb", "Partner", know), "не ведать");
}

// cmdGuess fills the form boxes from the word and the usage text in txtVerb14, which it leaves as
// typed; nothing reaches the Verb row until leave().
TEST_F(VerbWindowTest, AutoGuessFillsTheFormsWhichAreStoredOnLeaving) {
    const std::int64_t learn = addWord("учиться", "to learn", "Verb");
    auto* window = open<VerbWindow>(learn, "Verb");
    box(window, "txtVerb14")->setText("учиться чему");
    click(window, "cmdGuess");
    EXPECT_EQ(box(window, "txtVerb0")->text(), "учусь");
    EXPECT_EQ(box(window, "txtVerb5")->text(), "учатся");
    EXPECT_EQ(box(window, "txtVerb15")->text(), "ученный");
    EXPECT_EQ(box(window, "txtVerb10")->text(), "учясь");
    EXPECT_EQ(box(window, "txtVerb14")->text(), "учиться чему");
    EXPECT_EQ(text("Verb", "Ya", learn), std::nullopt);
    leave();
    EXPECT_EQ(text("Verb", "Ya", learn), "учусь");
    EXPECT_EQ(text("Verb", "Imper2", learn), "учитесь");

    // A second verb, seeded with code 0, loads into the same window, and its guess is checked
    // through txtVerb10.
    const std::int64_t buy = addWord("прочитать", "to read", "Verb");
    setPerfect(buy, 0);
    window_.session().setCurrentWord({buy, "Verb"});
    activate(window);
    click(window, "cmdGuess");
    EXPECT_EQ(box(window, "txtVerb10")->text(), "прочитав");
}

} // namespace
} // namespace lexibor::entry

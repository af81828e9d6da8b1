/*
 * Tests how the verb window marks forms that the form dictionary does not know. A marked box gets
 * a tooltip note and a style sheet. Both appear when AutoGuess writes such a form and when a
 * stored one loads, and both go once the learner types a known form. The fixture loads the shared
 * dictionary before each test so the checks run against it. The second test opens a marked box's
 * context menu and expects the suggestions first, with the Edit commands kept, and a choice that
 * undo and redo treat as typing and that is stored on leaving.
 */
#include "entry/checking/form_dictionary.h"
#include "entry/entry_fixture.h"

#include <QMenu>
#include <QTest>

namespace lexibor::entry {
namespace {

class FormMarksTest : public EntryFixture {
  protected:
    FormMarksTest() { FormDictionary::shared().loadNow(); }

    // The expected tooltip text, built once in a function-local static and returned by reference.
    static const QString& note() {
        static const QString text =
            QString::fromUtf8("Not found as a form of «сказать» in the Russian dictionary");
        return text;
    }
};

TEST_F(FormMarksTest, DoubtfulFormsAreMarkedAsAutoGuessWritesAndAsTheLearnerTypes) {
    const std::int64_t id = addWord("сказать", "to say", "Verb");
    database().prepare("INSERT INTO Verb (Word_ID, Perfect) VALUES (?1, 0)").bind(1, id).run();
    QWidget* window = open(id, "Verb");
    QLineEdit* ya = box(window, "txtVerb0");
    EXPECT_EQ(ya->toolTip(), "") << "an empty box is not doubtful";

    click(window, "cmdGuess");
    EXPECT_EQ(ya->text(), QString::fromUtf8("сказаю"));
    EXPECT_EQ(ya->toolTip(), note());
    EXPECT_FALSE(ya->styleSheet().isEmpty());
    EXPECT_EQ(box(window, "txtVerb6")->toolTip(), "") << "сказал is right";
    EXPECT_EQ(ya->text(), QString::fromUtf8("сказаю")) << "the form itself is left as it is";

    ya->setText(QString::fromUtf8("скажу"));
    EXPECT_EQ(ya->toolTip(), "");
    EXPECT_TRUE(ya->styleSheet().isEmpty());
}

TEST_F(FormMarksTest, TheContextMenuOfADoubtfulBoxOffersTheSuggestions) {
    const std::int64_t id = addWord("сказать", "to say", "Verb");
    database()
        .prepare("INSERT INTO Verb (Word_ID, Perfect, Oni) VALUES (?1, 0, ?2)")
        .bind(1, id)
        .bind(2, std::string_view("сказают"))
        .run();
    QWidget* window = open(id, "Verb");
    QLineEdit* oni = box(window, "txtVerb5");
    ASSERT_EQ(oni->toolTip(), note()) << "a stored doubtful form is marked when it loads";

    // Emitting the signal directly opens the menu without a real right-click, and the menu is then
    // found as the active popup.
    emit oni->customContextMenuRequested(QPoint(2, 2));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().constFirst()->text(), QString::fromUtf8("скажут"));
    EXPECT_TRUE(menu->findChildren<QAction*>().size() > 1) << "the Edit commands stay";
    menu->actions().constFirst()->trigger();
    menu->close();
    EXPECT_EQ(oni->text(), QString::fromUtf8("скажут"));
    EXPECT_EQ(oni->toolTip(), "");
    // The choice is an edit of the box like any typing: Ctrl+Z takes it back, and redo again.
    QTest::keyClick(oni, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(oni->text(), QString::fromUtf8("сказают"));
    // Redo brings the suggestion back after the undo, so leaving stores скажут rather than the
    // undone form.
    oni->redo();
    leave();
    EXPECT_EQ(text("Verb", "Oni", id), "скажут") << "the chosen suggestion is stored";
}

} // namespace
} // namespace lexibor::entry

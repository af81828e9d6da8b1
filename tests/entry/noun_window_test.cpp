#include "entry/entry_fixture.h"

#include <QCheckBox>

#include <gmock/gmock.h>

namespace lexibor::entry {
namespace {

class NounWindowTest : public EntryFixture {};

struct NewNoun {
    const char* russian;
    int gender;
    const char* genderOption;
};

// The first activation of a word without a noun record creates one with the gender of its last
// letter, and shows it.
TEST_F(NounWindowTest, FirstActivationCreatesTheRecordWithTheGenderOfTheLastLetter) {
    for (const NewNoun& noun :
         {NewNoun{"книга", 1, "optGender1"}, NewNoun{"тетрадь", 1, "optGender1"},
          NewNoun{"окно", 2, "optGender2"}, NewNoun{"музей", 0, "optGender0"},
          NewNoun{"вода\u0301", 1, "optGender1"}, NewNoun{"окно\u0301", 2, "optGender2"},
          NewNoun{"стол", 0, "optGender0"}, NewNoun{"часы", 3, "optGender3"}}) {
        SCOPED_TRACE(noun.russian);
        const std::int64_t id = addWord(noun.russian, "meaning", "Noun");
        QWidget* window = open(id, "Noun");
        EXPECT_EQ(code("Noun", "Gender", id), noun.gender);
        EXPECT_EQ(code("Noun", "Animate", id), 0);
        EXPECT_EQ(code("Noun", "Singular", id), 0);
        EXPECT_EQ(code("Noun", "Declension", id), 0);
        EXPECT_EQ(text("Noun", "AccSing", id), std::nullopt); // the forms stay null
        EXPECT_TRUE(chosen(window, noun.genderOption));
        EXPECT_TRUE(chosen(window, "optType0"));
        EXPECT_TRUE(chosen(window, "optDecl0"));
        EXPECT_EQ(label(window, "lblNoun0"), QString::fromUtf8(noun.russian));
        EXPECT_EQ(label(window, "lblNoun1"), "meaning");
        leave();
    }
}

TEST_F(NounWindowTest, APluralOnlyNounShowsItsWordAsTheNominativePlural) {
    const std::int64_t id = addWord("часы", "clock", "Noun");
    QWidget* window = open(id, "Noun");
    EXPECT_EQ(label(window, "lblNoun2"), "");
    EXPECT_EQ(box(window, "txtNoun5")->text(), "часы");
    EXPECT_FALSE(child<QCheckBox>(window, "chkSingular")->isChecked());
    EXPECT_FALSE(enabled(window, "chkSingular"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(enabled(window, QString("txtNoun%1").arg(i))) << i;
        EXPECT_EQ(box(window, QString("txtNoun%1").arg(i))->text(), "") << i;
    }
}

// AutoGuess fills the boxes only; the forms reach the list when the window is left, trimmed, and
// the list counts as changed.
TEST_F(NounWindowTest, AutoGuessFillsTheBoxesWhichReachTheListOnDeactivation) {
    const std::int64_t id = addWord("книга", "book", "Noun");
    QWidget* window = open(id, "Noun");
    click(window, "cmdGuess");
    EXPECT_EQ(box(window, "txtNoun0")->text(), "книгу");
    EXPECT_EQ(box(window, "txtNoun8")->text(), "книг");
    EXPECT_EQ(label(window, "lblNoun2"), "книга");
    EXPECT_EQ(text("Noun", "AccSing", id), std::nullopt);
    box(window, "txtNoun11")->setText("  a book to read  ");
    EXPECT_FALSE(window_.session().isChanged());
    leave();
    EXPECT_EQ(text("Noun", "AccSing", id), "книгу");
    EXPECT_EQ(text("Noun", "InsSing", id), "книгой");
    EXPECT_EQ(text("Noun", "GenPlur", id), "книг");
    EXPECT_EQ(text("Noun", "Usage", id), "a book to read");
    EXPECT_TRUE(window_.session().isChanged());
}

// A form longer than a list can hold is shown whole and named in a message, never cut.
TEST_F(NounWindowTest, AGuessedFormLongerThanFiftyLettersIsNamedNotCut) {
    const std::string word = [] {
        std::string text;
        for (int i = 0; i < 16; ++i) {
            text += "дом";
        }
        return text;
    }();
    const std::int64_t id = addWord(word.c_str(), "houses", "Noun");
    QWidget* window = open(id, "Noun");
    click(window, "cmdGuess");
    EXPECT_EQ(box(window, "txtNoun10")->text().toStdString(), word + "ами");
    env_.questions.expect(QString::fromStdString(word + "ами"));
    leave();
    EXPECT_EQ(text("Noun", "InsPlur", id).value_or(""), ""); // what the list held
    EXPECT_EQ(text("Noun", "InsSing", id), word + "ом");
}

TEST_F(NounWindowTest, AutoGuessUsesTheChosenOptions) {
    const std::int64_t id = addWord("студент", "student", "Noun");
    QWidget* window = open(id, "Noun");
    click(window, "optType1");
    click(window, "cmdGuess");
    EXPECT_EQ(box(window, "txtNoun0")->text(), "студента");
    EXPECT_EQ(box(window, "txtNoun6")->text(), "студентов");
    click(window, "optDecl1");
    click(window, "cmdGuess");
    EXPECT_EQ(box(window, "txtNoun4")->text(), "студент");
    leave();
    EXPECT_EQ(code("Noun", "Animate", id), 1);
    EXPECT_EQ(code("Noun", "Declension", id), 1);
}

TEST_F(NounWindowTest, SingularOnlyAndPluralOnlyLockTheOtherNumber) {
    const std::int64_t id = addWord("молоко", "milk", "Noun");
    QWidget* window = open(id, "Noun");
    click(window, "cmdGuess");
    click(window, "chkSingular");
    for (int i = 5; i <= 10; ++i) {
        EXPECT_EQ(box(window, QString("txtNoun%1").arg(i))->text(), "") << i;
        EXPECT_FALSE(enabled(window, QString("txtNoun%1").arg(i))) << i;
    }
    EXPECT_FALSE(enabled(window, "optGender3"));
    click(window, "chkSingular");
    EXPECT_TRUE(enabled(window, "txtNoun5"));
    EXPECT_EQ(box(window, "txtNoun5")->text(), ""); // unlocking restores nothing
    EXPECT_TRUE(enabled(window, "optGender3"));

    click(window, "optGender3");
    EXPECT_FALSE(enabled(window, "txtNoun0"));
    EXPECT_EQ(box(window, "txtNoun0")->text(), "");
    EXPECT_EQ(label(window, "lblNoun2"), "");
    EXPECT_FALSE(enabled(window, "chkSingular"));
    click(window, "optGender2");
    EXPECT_TRUE(enabled(window, "txtNoun0"));
    EXPECT_TRUE(enabled(window, "chkSingular"));
    leave();
    EXPECT_EQ(code("Noun", "Gender", id), 2);
    EXPECT_EQ(code("Noun", "Singular", id), 0);
}

// Each activation stores nothing itself but reloads the word from the list, so the window shows
// what the list holds, not what it showed before.
TEST_F(NounWindowTest, SwitchingAwayStoresAndComingBackReloads) {
    const std::int64_t id = addWord("окно", "window", "Noun");
    QWidget* window = open(id, "Noun");
    box(window, "txtNoun5")->setText("окна");
    leave();
    EXPECT_EQ(text("Noun", "NomPlur", id), "окна");
    database()
        .prepare("UPDATE Noun SET NomPlur = 'окошки', Singular = 1 WHERE Word_ID = ?1")
        .bind(1, id)
        .run();
    activate(window);
    EXPECT_EQ(box(window, "txtNoun5")->text(), ""); // emptied by the singular-only mark
    EXPECT_TRUE(child<QCheckBox>(window, "chkSingular")->isChecked());
}

// An option array with no option chosen (a code the window has no option for) keeps its code.
TEST_F(NounWindowTest, AnUnknownCodeChoosesNothingAndIsKept) {
    const std::int64_t id = addWord("кафе", "cafe", "Noun");
    database()
        .prepare("INSERT INTO Noun (Word_ID, Gender, Animate, Declension, Singular) "
                 "VALUES (?1, 2, 0, 7, 0)")
        .bind(1, id)
        .run();
    QWidget* window = open(id, "Noun");
    for (const char* option : {"optDecl0", "optDecl1", "optDecl2"}) {
        EXPECT_FALSE(chosen(window, option)) << option;
    }
    click(window, "cmdGuess"); // no declension chosen declines as an adjectival noun
    EXPECT_EQ(box(window, "txtNoun1")->text(), "каому");
    leave();
    EXPECT_EQ(code("Noun", "Declension", id), 7);
}

} // namespace
} // namespace lexibor::entry

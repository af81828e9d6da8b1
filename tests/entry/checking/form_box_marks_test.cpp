/*
 * Tests FormBoxMarks, which watches named line edits and checks each text against the form
 * dictionary for the word a callback returns. Doubtful boxes are marked with a style sheet and a
 * note as tool tip. VerbBoxes wires two verb boxes to the marks. The callback is consulted on each
 * check, so a changed word takes effect at the next text change or recheckAll. The tests cover a
 * dictionary loaded at once, a missing one, and boxes filled while loading runs on its thread.
 */
#include "entry/checking/form_box_marks.h"
#include "entry/checking/form_dictionary.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace lexibor::entry {
namespace {

// A window with the first-person and third-person plural boxes of a verb.
class VerbBoxes {
  public:
    // window_ is declared first, so it exists when the two edits are parented to it. word_ is
    // declared before marks_, so the callback never reads an unbuilt word.
    explicit VerbBoxes(FormDictionary& dictionary)
        : ya_(new QLineEdit(&window_)), oni_(new QLineEdit(&window_)),
          marks_(
              dictionary, {{ya_, "Ya"}, {oni_, "Oni"}}, [this] { return word_; }, &window_) {
        // This tool tip is set after the marks are attached, and it is the one they must restore
        // once the box is right again.
        oni_->setToolTip("Third person plural");
    }

    QLineEdit* ya() { return ya_; }
    QLineEdit* oni() { return oni_; }
    FormBoxMarks& marks() { return marks_; }
    void setWord(std::optional<check::CheckedWord> word) { word_ = std::move(word); }

  private:
    QWidget window_;
    QLineEdit* ya_;
    QLineEdit* oni_;
    // A fresh set of boxes checks against the perfective verb сказать.
    std::optional<check::CheckedWord> word_ =
        check::CheckedWord::verb("сказать", morph::Aspect::Perfective);
    FormBoxMarks marks_;
};

// Shared by the tests and loaded at once, so no test waits for the loading thread. Later calls
// repeat loadNow on an already loaded dictionary.
FormDictionary& loadedDictionary() {
    static FormDictionary dictionary(check::dictionaryLocation());
    dictionary.loadNow();
    return dictionary;
}

TEST(FormBoxMarks, MarksADoubtfulBoxAsItsTextChangesAndOffersTheSuggestions) {
    VerbBoxes boxes(loadedDictionary());
    // Setting the text alone triggers the check; no separate call is needed.
    boxes.oni()->setText("сказают");
    EXPECT_TRUE(boxes.marks().isDoubtful(boxes.oni()));
    EXPECT_FALSE(boxes.oni()->styleSheet().isEmpty());
    EXPECT_EQ(boxes.oni()->toolTip(),
              QString::fromUtf8("Not found as a form of «сказать» in the Russian dictionary"));

    QMenu menu;
    menu.addAction("Copy");
    boxes.marks().addSuggestions(menu, boxes.oni());
    // addSuggestions puts the suggestions and then a separator before the menu's existing actions.
    ASSERT_EQ(menu.actions().size(), 3) << "the suggestion, a separator and Copy";
    EXPECT_EQ(menu.actions()[0]->text(), QString::fromUtf8("скажут"));
    EXPECT_TRUE(menu.actions()[1]->isSeparator());
    // Triggering a suggestion writes it into the box. That checks the box again and clears its
    // mark.
    menu.actions()[0]->trigger();
    EXPECT_EQ(boxes.oni()->text(), QString::fromUtf8("скажут"));
    EXPECT_FALSE(boxes.marks().isDoubtful(boxes.oni()));
    EXPECT_TRUE(boxes.oni()->styleSheet().isEmpty());
    EXPECT_EQ(boxes.oni()->toolTip(), "Third person plural") << "the box's own tool tip is back";

    boxes.ya()->setText("");
    // A blank box is never doubtful and gets no suggestions, so the menu stays empty.
    EXPECT_FALSE(boxes.marks().isDoubtful(boxes.ya())) << "an empty box";
    QMenu plain;
    boxes.marks().addSuggestions(plain, boxes.ya());
    EXPECT_TRUE(plain.actions().isEmpty());
}

TEST(FormBoxMarks, ChecksAgainWhenTheWordChanges) {
    VerbBoxes boxes(loadedDictionary());
    boxes.ya()->setText("читаю");
    EXPECT_TRUE(boxes.marks().isDoubtful(boxes.ya()));
    boxes.setWord(check::CheckedWord::verb("читать", morph::Aspect::Imperfective));
    boxes.marks().recheckAll();
    EXPECT_FALSE(boxes.marks().isDoubtful(boxes.ya()));
    boxes.setWord(std::nullopt);
    boxes.ya()->setText("qwerty");
    EXPECT_FALSE(boxes.marks().isDoubtful(boxes.ya())) << "no word loaded";
}

TEST(FormBoxMarks, WithoutTheDictionaryNothingIsMarkedAndItIsSaidOnce) {
    FormDictionary missing("/nonexistent/ru_RU");
    // The spy is attached before VerbBoxes is built, so a signal sent as soon as loading starts is
    // still counted.
    QSignalSpy told(&missing, &FormDictionary::unavailable);
    VerbBoxes boxes(missing);
    missing.loadNow();
    // A second load of a missing dictionary must not announce it again.
    missing.loadNow();
    EXPECT_EQ(missing.state(), FormDictionary::State::Unavailable);
    EXPECT_EQ(told.count(), 1);
    boxes.ya()->setText("сказаю");
    EXPECT_FALSE(boxes.marks().isDoubtful(boxes.ya()));
}

TEST(FormBoxMarks, BoxesFilledBeforeTheDictionaryLoadedAreCheckedOnceItHas) {
    FormDictionary dictionary(check::dictionaryLocation());
    QSignalSpy loaded(&dictionary, &FormDictionary::loaded);
    VerbBoxes boxes(dictionary); // starts the loading thread
    EXPECT_NE(dictionary.state(), FormDictionary::State::NotStarted);
    boxes.ya()->setText("сказаю");
    // loaded may already have fired, so the count is tried first and only then waited for, up to
    // 60 seconds.
    ASSERT_TRUE(loaded.count() == 1 || loaded.wait(60000));
    // The box filled during loading gets marked once loading ends, without its text being set
    // again.
    EXPECT_TRUE(boxes.marks().isDoubtful(boxes.ya()));
}

} // namespace
} // namespace lexibor::entry

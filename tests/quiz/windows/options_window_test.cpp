/*
 * Exercises the quiz settings window inside the main window's child area. The tests cover the
 * defaults on first use, how OK, Apply and Cancel store keys in the Test section, range checking,
 * digits-only range boxes, and the long-form box greying out the boxes that depend on it. They
 * also cover Ctrl+Tab paging, access keys, Enter and Esc, and the window opening only once.
 * Controls are found by object name, chkGenN, optGenN, txtRangeN and cmdOkN, where N is the index.
 */
#include "quiz/windows/options_window.h"

#include "app/main_window.h"
#include "app/settings_store.h"
#include "notice/notice_box.h"
#include "quiz/quiz_options.h"
#include "support/test_services.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lexibor::quiz {
namespace {

class OptionsWindowTest : public ::testing::Test {
  protected:
    // Notice boxes are windows of their own, deleted once closed.
    void TearDown() override {
        // A refused range leaves a notice box open. It is closed here and its deletion is run
        // before the main window goes away.
        if (notice::NoticeBox* box = main_.notices().current()) {
            box->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void open() { window_ = OptionsWindow::showIn(main_); }

    // A missing control records a failure but still returns null, so the caller crashes instead of
    // silently passing.
    template <typename Control> Control* control(const QString& name) {
        Control* found = window_->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QCheckBox* check(int index) { return control<QCheckBox>("chkGen" + QString::number(index)); }
    QRadioButton* option(int index) {
        return control<QRadioButton>("optGen" + QString::number(index));
    }
    QLineEdit* range(int index) { return control<QLineEdit>("txtRange" + QString::number(index)); }
    QPushButton* button(int index) {
        return control<QPushButton>("cmdOk" + QString::number(index));
    }

    void setRange(const QString& lowest, const QString& count, const QString& highest) {
        range(0)->setText(lowest);
        range(1)->setText(count);
        range(2)->setText(highest);
    }

    // Key clicks need a target even when nothing has focus, so the window itself is used then.
    QWidget* focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : window_;
    }
    // "(none)" means the key was never written to the settings.
    QString stored(const char* key) { return env_.settings.read("Test", key, "(none)"); }
    bool isOpen() { return !main_.childArea().subWindowList().isEmpty(); }

    lexibor::testing::TestServices env_;
    app::MainWindow main_{env_.services};
    OptionsWindow* window_ = nullptr;
};

// Radio buttons come in seven pairs, one for each choice key, and the even-indexed button of each
// pair starts checked. Apply stays disabled until something changes.
TEST_F(OptionsWindowTest, FirstUseShowsTheDefaults) {
    open();
    EXPECT_EQ(window_->objectName(), "frmSettings");
    EXPECT_EQ(window_->windowTitle(), "Quiz Settings");
    for (int first : {0, 2, 4, 6, 8, 10, 12}) {
        EXPECT_TRUE(option(first)->isChecked()) << first;
        EXPECT_FALSE(option(first + 1)->isChecked()) << first;
    }
    EXPECT_EQ(option(0)->text(), "&Russian to English");
    EXPECT_EQ(option(3)->text(), "Multiple &Choice");
    EXPECT_EQ(option(12)->text(), "&Cardinal");
    for (int index = 0; index < 36; ++index) {
        EXPECT_TRUE(check(index)->isChecked()) << index;
        EXPECT_TRUE(check(index)->isEnabled()) << index;
    }
    // The same caption and access key appear on three pages, which is why access keys must act on
    // the visible page only.
    for (int index : {4, 10, 22}) {
        EXPECT_EQ(check(index)->text(), "&Prepositional");
    }
    EXPECT_EQ(range(0)->text(), "1");
    EXPECT_EQ(range(1)->text(), "10");
    EXPECT_EQ(range(2)->text(), "100");
    EXPECT_FALSE(button(1)->isEnabled());

    auto* tabs = control<QTabWidget>("tbsOptions");
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->tabText(3), "Numerals");
    EXPECT_EQ(tabs->tabToolTip(2), "Settings for Noun Declension Quiz");
    EXPECT_EQ(tabs->currentWidget()->objectName(), "picOption0");
}

// OK writes every key in the table, changed or not, then closes the window. Reopening shows the
// stored values: option 3 sets MasTest to "1", and box 34 sets NounNom to "0".
TEST_F(OptionsWindowTest, OkStoresEveryKeyAndCloses) {
    open();
    option(3)->setChecked(true);
    check(34)->setChecked(false); // the noun nominative
    button(0)->click();
    EXPECT_FALSE(isOpen());
    for (const OptionKey& key : optionKeys()) {
        EXPECT_NE(stored(key.name.data()), "(none)") << key.name;
    }
    EXPECT_EQ(stored("MasTest"), "1");
    EXPECT_EQ(stored("NounNom"), "0");
    EXPECT_EQ(stored("MasLang"), "0");

    open();
    EXPECT_TRUE(option(3)->isChecked());
    EXPECT_FALSE(check(34)->isChecked());
}

// Each range is refused with the same notice: a lowest value not below the highest, any empty box,
// or a value past wholeNumber's limit. Nothing is stored, and Apply stays enabled. OK is refused
// the same way and leaves the window open. The range 5 to 6 with a count of 10 is accepted, so the
// count is not checked against the width of the range.
TEST_F(OptionsWindowTest, RefusesAnInvalidRangeAndStoresNothing) {
    struct Case {
        QString lowest, count, highest;
    };
    open();
    for (const Case& c :
         {Case{"5", "10", "5"}, Case{"6", "10", "5"}, Case{"", "10", "100"}, Case{"1", "10", ""},
          Case{"1", "", "100"}, Case{"1", "10", "99999999999999999999"}}) {
        setRange(c.lowest, c.count, c.highest);
        button(1)->click();
        const notice::NoticeBox* box = main_.notices().current();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->notice().title, "Numeral Quiz");
        EXPECT_EQ(box->notice().message, "The Range Settings for Numeral Quiz is not valid!");
        EXPECT_EQ(box->notice().icon, notice::NoticeIcon::Exclamation);
        EXPECT_EQ(stored("MasLang"), "(none)") << c.highest.toStdString();
        EXPECT_TRUE(button(1)->isEnabled());
    }
    button(0)->click();
    EXPECT_TRUE(isOpen());
    setRange("5", "10", "6");
    button(0)->click();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stored("Nmin"), "5");
}

// Letters, signs, spaces and commas are dropped as they are typed.
TEST_F(OptionsWindowTest, RangeBoxesTakeDigitsOnly) {
    open();
    QLineEdit* box = range(1);
    box->clear();
    QTest::keyClicks(box, "4x-2 ,");
    EXPECT_EQ(box->text(), "42");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "4");
}

// A successful Apply stores everything and disables Apply again. The count is stored as the number
// it reads as, "10", while the range ends keep their typed text, which wholeNumber still reads as
// 7.
TEST_F(OptionsWindowTest, CountIsStoredAsItsNumberAndRangeEndsAsTyped) {
    open();
    setRange("007", "010", "100");
    button(1)->click();
    EXPECT_FALSE(button(1)->isEnabled());
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(stored("Nques"), "10");
    EXPECT_EQ(stored("Nmin"), "007");
    EXPECT_EQ(wholeNumber(stored("Nmin").toStdString()), 7);
}

// Cancel closes without storing anything changed since the last Apply. Box 7 (ProAcc), applied
// off, stays "0". Box 8 (ProDat) and the new Nmax were changed only after Apply, so they keep
// their stored values.
TEST_F(OptionsWindowTest, ApplyIsEnabledByAnyChangeAndCancelKeepsWhatWasApplied) {
    open();
    check(7)->setChecked(false);
    EXPECT_TRUE(button(1)->isEnabled());
    button(1)->click();
    check(8)->setChecked(false);
    range(2)->setText("50");
    button(2)->click();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stored("ProAcc"), "0");
    EXPECT_EQ(stored("ProDat"), "1");
    EXPECT_EQ(stored("Nmax"), "100");
}

// Unticking AdjLong (box 17) disables boxes 19 to 26 and 33 but leaves their ticks as they were,
// and box 18 stays enabled. The stored values follow the ticks: AdjDat "0", AdjNom "1". On
// reopening, the greyed state comes back from the stored AdjLong and clears when box 17 is ticked
// again.
TEST_F(OptionsWindowTest, LongFormGreysOutItsBoxesWhichKeepTheirTicks) {
    open();
    check(20)->setChecked(false);
    check(17)->setChecked(false);
    for (int index : {19, 20, 21, 22, 23, 24, 25, 26, 33}) {
        EXPECT_FALSE(check(index)->isEnabled()) << index;
        EXPECT_EQ(check(index)->isChecked(), index != 20) << index;
    }
    EXPECT_TRUE(check(18)->isEnabled());
    button(0)->click();
    EXPECT_EQ(stored("AdjLong"), "0");
    EXPECT_EQ(stored("AdjDat"), "0");
    EXPECT_EQ(stored("AdjNom"), "1");

    open();
    EXPECT_FALSE(check(33)->isEnabled());
    check(17)->setChecked(true);
    EXPECT_TRUE(check(33)->isEnabled());
}

// Ctrl+Tab steps through the six pages and wraps from the last page to the first. It also works
// with focus on a button outside the pages, moving from page 0 to 1.
TEST_F(OptionsWindowTest, CtrlTabSelectsTheNextTabAndWraps) {
    main_.show();
    main_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
    open();
    auto* tabs = control<QTabWidget>("tbsOptions");
    check(0)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), check(0));
    for (int expected : {1, 2, 3, 4, 5, 0}) {
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), expected);
    }
    button(2)->setFocus();
    QTest::keyClick(button(2), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
}

// Access keys work on the page in sight only (Alt+P is a case on one page, a tense on another);
// Enter answers as OK and Esc as Cancel.
TEST_F(OptionsWindowTest, TheKeyboardReachesEveryOptionAndAnswersTheWindow) {
    main_.show();
    main_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
    open();
    auto* tabs = control<QTabWidget>("tbsOptions");
    auto boxCaptioned = [this](const QString& caption) {
        for (QCheckBox* box : window_->findChildren<QCheckBox*>()) {
            if (box->text() == caption) {
                return box;
            }
        }
        ADD_FAILURE() << caption.toStdString();
        return static_cast<QCheckBox*>(nullptr);
    };
    // The speak-answers box has no chkGen name, so it is found by its caption.
    QCheckBox* speak = boxCaptioned("Spea&k answers");
    // A button's access key clicks it the way a mouse would, after a moment.
    QTest::keyClick(focused(), Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([speak] { return speak->isChecked(); }));

    tabs->setCurrentIndex(5);
    QCheckBox* present = boxCaptioned("&Present Tense");
    // On the verb page Alt+P unticks Present Tense. The nouns' prepositional box shares that key,
    // but its page is hidden, so it stays ticked.
    QTest::keyClick(focused(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([present] { return !present->isChecked(); }));
    EXPECT_TRUE(check(4)->isChecked()); // the nouns' prepositional, on a hidden page

    // Esc acts as Cancel, so the ticked speak-answers box is never stored.
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stored("SpeakAns"), "(none)");

    // The reopened window is a new one, so its tab widget is looked up again.
    open();
    tabs = control<QTabWidget>("tbsOptions");
    tabs->setCurrentIndex(3);
    // Alt+R on the Numerals page puts focus in the lowest range box. Enter there acts as OK,
    // storing the range and closing the window.
    QTest::keyClick(focused(), Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), range(0));
    QTest::keyClick(range(0), Qt::Key_Return);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stored("Nmin"), "1");
}

// Running the settings command while the window is open shows the same window instead of adding a
// second one.
TEST_F(OptionsWindowTest, OpensOnceAsAChildOfTheMainWindow) {
    open();
    OptionsWindow* first = window_;
    main_.runCommand("set");
    EXPECT_EQ(main_.childArea().subWindowList().size(), 1);
    EXPECT_EQ(main_.childArea().subWindowList().front()->widget(), first);
}

} // namespace
} // namespace lexibor::quiz

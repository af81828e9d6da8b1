#include "app/russian_box.h"
#include "support/test_services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include <gtest/gtest.h>

namespace lexibor::app {
namespace {

// A key as the X server delivers it to a window: the key Qt makes of the keysym, the modifiers,
// the typed text and the native key code, keysym and modifier state.
struct DeliveredKey {
    const char* layout;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    quint32 nativeKeysym;
    quint32 nativeModifiers;
};

constexpr quint32 apostropheKeyCode = 48;

class RussianBoxTest : public ::testing::Test {
  protected:
    RussianBoxTest() {
        RussianBox::adopt(&box_, env_.settings);
        box_.show();
    }

    // Delivers the key as the window system does: first the shortcut check, which a command's
    // shortcut would take unless the box accepts it, then the key press. Returns whether the box
    // kept the key from the shortcuts.
    bool deliver(const DeliveredKey& key) {
        QKeyEvent override(QEvent::ShortcutOverride, key.key, key.modifiers, apostropheKeyCode,
                           key.nativeKeysym, key.nativeModifiers, QString::fromUtf8(key.text));
        override.ignore();
        QApplication::sendEvent(&box_, &override);
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, apostropheKeyCode,
                        key.nativeKeysym, key.nativeModifiers, QString::fromUtf8(key.text));
        QApplication::sendEvent(&box_, &press);
        return override.isAccepted();
    }

    std::string text() const { return box_.text().toStdString(); }

    lexibor::testing::TestServices env_;
    QLineEdit box_;
};

// Ctrl and the apostrophe key, as recorded from the X server with the English layout, with
// Russian as the only layout (Ctrl+Э) and with the layout group modifier on, mark the stress and
// take the mark off again; the same key without Ctrl types its letter.
TEST_F(RussianBoxTest, TheApostropheKeyWithCtrlMarksTheStressOnEveryLayout) {
    const DeliveredKey keys[] = {
        {"us", Qt::Key_Apostrophe, Qt::ControlModifier, "'", 0x27, 0x4},
        {"ru", 0x42D, Qt::ControlModifier, "э", 0x6dc, 0x4},
        {"us,ru", Qt::Key_Apostrophe, Qt::ControlModifier | Qt::GroupSwitchModifier, "'", 0x6fc,
         0x2006},
    };
    for (const DeliveredKey& key : keys) {
        SCOPED_TRACE(key.layout);
        box_.setText("кни");
        EXPECT_TRUE(deliver(key));
        EXPECT_EQ(text(), "кни\u0301");
        deliver(key);
        EXPECT_EQ(text(), "кни");
    }
    box_.setText("кни");
    deliver({"ru", 0x42D, Qt::NoModifier, "э", 0x6dc, 0x0});
    EXPECT_EQ(text(), "книэ");
}

// A selection is unselected, never replaced by the mark.
TEST_F(RussianBoxTest, TheMarkLeavesASelectionsLetters) {
    box_.setText("книга");
    box_.setSelection(5, -2); // "га", the cursor after "кни"
    deliver({"us", Qt::Key_Apostrophe, Qt::ControlModifier, "'", 0x27, 0x4});
    EXPECT_EQ(text(), "кни\u0301га");
}

// A full box takes no mark: its letters stay, and a tip beside it says why. Taking a mark off a
// full box still works.
TEST_F(RussianBoxTest, AFullBoxRefusesTheMarkWithATip) {
    const DeliveredKey ctrlApostrophe{"us", Qt::Key_Apostrophe, Qt::ControlModifier, "'", 0x27,
                                      0x4};
    box_.setMaxLength(5);
    box_.setText("книга");
    deliver(ctrlApostrophe);
    EXPECT_EQ(text(), "книга");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "There is no room for a stress mark: this box holds at most 5 "
                                "letters, and a stress mark counts as one.");
    QToolTip::hideText();

    box_.setText("кни\u0301г");
    box_.setCursorPosition(4);
    deliver(ctrlApostrophe);
    EXPECT_EQ(text(), "книг");
}

} // namespace
} // namespace lexibor::app

/*
 * Tests the notice boxes that Notices shows. show() returns the box, or null when the notice's key
 * has been ticked in settings as never to show again. Each box plays a sound chosen by its icon
 * and closes after a number of tick() calls that grows with the length of its message. A newer
 * notice replaces the open one. Settings and sounds are the TestServices fakes, so the stored flag
 * and the played sound names can be read back.
 */
#include "app/settings_store.h"
#include "notice/notice_box.h"
#include "support/test_services.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lexibor::notice {
namespace {

using ::testing::ElementsAre;

// An empty key gives a notice with no "don't show again" check box, as the tests below check.
Notice make(const QString& title, const QString& message, NoticeIcon icon = NoticeIcon::None,
            const QString& key = {}) {
    return Notice{title, message, icon, key, 0};
}

class NoticeBoxTest : public ::testing::Test {
  protected:
    NoticeBox* show(const Notice& notice) { return notices_.show(notice); }

    lexibor::testing::TestServices env_;
    // notices_ is declared after env_ because it is built on env_'s settings and sounds.
    Notices notices_{env_.settings, env_.sounds};
};

// Ticks until the box closes; returns the ticks it took (or 100 when it never closed).
int ticksUntilClosed(NoticeBox* box) {
    // The QPointer becomes null once the box is destroyed, so a box that is deleted and one that
    // is only hidden both count as closed.
    QPointer<NoticeBox> watched(box);
    // At most 99 ticks are tried, and the returned 100 means the box never closed.
    for (int tick = 1; tick < 100; ++tick) {
        box->tick();
        // A box deleted with deleteLater is only destroyed when DeferredDelete events are
        // dispatched. Without this call, watched would stay non-null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!watched || !watched->isVisible()) {
            return tick;
        }
    }
    return 100;
}

TEST_F(NoticeBoxTest, StaysForTheReadingTimeOfItsMessage) {
    // Closing goes in steps with the message length rather than one tick per character: 20
    // characters take 6 ticks, 65 and 66 both take 11, and 72 take 12.
    EXPECT_EQ(ticksUntilClosed(show(make("T", QString(20, 'x')))), 6);
    EXPECT_EQ(ticksUntilClosed(show(make("T", QString(65, 'x')))), 11);
    EXPECT_EQ(ticksUntilClosed(show(make("T", QString(66, 'x')))), 11);
    EXPECT_EQ(ticksUntilClosed(show(make("T", QString(72, 'x')))), 12);
}

TEST_F(NoticeBoxTest, PlaysTheSoundOfItsIcon) {
    show(make("T", "m", NoticeIcon::None));
    show(make("T", "m", NoticeIcon::Stop));
    show(make("T", "m", NoticeIcon::Question));
    show(make("T", "m", NoticeIcon::Exclamation));
    show(make("T", "m", NoticeIcon::Information));
    // The sounds are played in the same order as the notices were shown, one for each icon.
    EXPECT_THAT(env_.sounds.played, ElementsAre("SystemDefault", "SystemHand", "SystemQuestion",
                                                "SystemExclamation", "SystemAsterisk"));
}

TEST_F(NoticeBoxTest, ATickedNoticeIsNeverShownAgainAndOtherKeysAreUnaffected) {
    NoticeBox* box =
        show(make("Repair", "x has been repaired.", NoticeIcon::Information, "repair"));
    // chkSet is the "don't show again" check box. It is only visible when the notice has a key.
    auto* dontShow = box->findChild<QCheckBox*>("chkSet");
    ASSERT_TRUE(dontShow && dontShow->isVisible());
    dontShow->setChecked(true);
    // Closing with Escape stores the ticked state as "1" under section "Intelbox" and the notice's
    // key.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(env_.settings.read("Intelbox", "repair"), "1");
    // A second notice with the same key is suppressed whatever its message, and show() returns
    // null.
    EXPECT_EQ(show(make("Repair", "y has been repaired.", NoticeIcon::Information, "repair")),
              nullptr);
    EXPECT_NE(show(make("Merge", "merged.", NoticeIcon::Information, "merge")), nullptr);
}

TEST_F(NoticeBoxTest, WithoutAKeyThereIsNoCheckBoxAndTheNoticeAlwaysShows) {
    NoticeBox* box = show(make("T", "message", NoticeIcon::Exclamation, ""));
    EXPECT_FALSE(box->findChild<QCheckBox*>("chkSet")->isVisible());
    // Without a key nothing is stored, so the same notice can be shown again after this click.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_NE(show(make("T", "message", NoticeIcon::Exclamation, "")), nullptr);
}

TEST_F(NoticeBoxTest, TheCheckBoxTextIsNeverCut) {
    for (const NoticeIcon icon : {NoticeIcon::None, NoticeIcon::Question}) {
        // A short ASCII message and one with Cyrillic are tried under both icons, so a layout that
        // squeezes the check box under any of these combinations is caught.
        for (const QString& message : {QString("Ok."), QString("Sorry, кот was not found.")}) {
            NoticeBox* box = show(make("T", message, icon, "key"));
            const auto* check = box->findChild<QCheckBox*>("chkSet");
            // The check box must be at least as wide as its size hint and must end inside the box.
            EXPECT_GE(check->width(), check->sizeHint().width()) << message.toStdString();
            EXPECT_LE(check->geometry().right(), box->width()) << message.toStdString();
        }
    }
}

TEST_F(NoticeBoxTest, ANewerNoticeReplacesTheOpenOne) {
    QPointer<NoticeBox> first = show(make("First", "one"));
    NoticeBox* second = show(make("Second", "two"));
    // Deferred deletions are processed, so the replaced first box is either destroyed or hidden by
    // now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!first || !first->isVisible());
    EXPECT_EQ(second->windowTitle(), "Second");
}

TEST_F(NoticeBoxTest, ALongMessageWrapsAndTheBoxGrowsToFit) {
    NoticeBox* shortBox = show(make("T", "Short message.", NoticeIcon::Information));
    const int shortHeight = shortBox->height();
    NoticeBox* longBox = show(make("T",
                                   QString("A rather long message that cannot fit on one line "
                                           "of the notice box at all. ")
                                       .repeated(4),
                                   NoticeIcon::Information));
    auto* label = longBox->findChild<QLabel*>("lblMsg");
    EXPECT_TRUE(label->wordWrap());
    // The bound scales 4212 by logicalDpiX/1440 in integer arithmetic. At 96 dpi, 4212*96/1440 =
    // 280, so the label may be at most 281 pixels wide.
    EXPECT_LE(label->width(), 4212 * longBox->logicalDpiX() / 1440 + 1);
    EXPECT_GT(longBox->height(), shortHeight);
    // The repeated message ends with a space, but the label must show it trimmed.
    EXPECT_EQ(label->text(), label->text().trimmed());
}

} // namespace
} // namespace lexibor::notice

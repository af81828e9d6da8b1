/*
 * Tests the About window on top of the TestServices fakes. The desktop fake can be told which
 * programs are installed, whether they start and whether the browser works, and it records what
 * was started and opened. The questions fake records every message that is asked for. The window
 * is built on these services and driven by clicking its named buttons. The last test opens it
 * through the main window's "about" command and inspects it from a zero-delay timer while it runs
 * modally.
 */
#include "app/main_window.h"
#include "notice/about_window.h"
#include "support/test_services.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace lexibor::notice {
namespace {

// The minor number is padded to at least two digits and the revision to at least three. Wider
// values are kept whole, as 345 shows.
TEST(VersionText, PadsTheMinorToTwoDigitsAndTheRevisionToThree) {
    struct Case {
        int major, minor, revision;
        const char* text;
    };
    for (const Case& c : {Case{1, 0, 0, "Version: 1.00.000"}, Case{2, 3, 14, "Version: 2.03.014"},
                          Case{12, 345, 6, "Version: 12.345.006"}}) {
        EXPECT_EQ(versionText(c.major, c.minor, c.revision), c.text);
    }
}

class AboutWindowTest : public ::testing::Test {
  protected:
    // Buttons are found by object name: cmdOK0 is OK, cmdOK1 is System Info and cmdOK2 is Home
    // Page.
    void click(const char* button) { window_.findChild<QPushButton*>(button)->click(); }

    // The one message shown, if any.
    std::optional<app::MessageRequest> message() const {
        const auto& asked = env_.questions.asked;
        // A test case may raise at most one message, and a second one fails here.
        EXPECT_LE(asked.size(), 1U);
        return asked.empty() ? std::nullopt : std::optional(asked.back());
    }

    // env_ is declared before window_, so it is constructed first, and the window is built on its
    // services.
    testing::TestServices env_;
    AboutWindow window_{env_.services};
};

TEST_F(AboutWindowTest, ShowsTheProgramItsVersionAndItsButtons) {
    EXPECT_EQ(window_.windowTitle(), "About Lexibor's Vocabulary");
    EXPECT_EQ(window_.findChild<QLabel*>("lblAbout0")->text(), "Lexibor's Vocabulary Builder");
    EXPECT_EQ(window_.findChild<QLabel*>("lblAbout1")->text(),
              versionText(LEXIBOR_VERSION_MAJOR, LEXIBOR_VERSION_MINOR, LEXIBOR_VERSION_PATCH));
    EXPECT_TRUE(window_.findChild<QLabel*>("lblAbout5")
                    ->text()
                    .startsWith("A Vocabulary Building Program for the Russian Language."));
    EXPECT_EQ(window_.findChild<QPushButton*>("cmdOK0")->text(), "&OK");
    EXPECT_EQ(window_.findChild<QPushButton*>("cmdOK1")->text(), "&System Info...");
    EXPECT_EQ(window_.findChild<QPushButton*>("cmdOK2")->text(), "&Home Page");
}

TEST_F(AboutWindowTest, SystemInfoStartsTheFirstInstalledProgramInOrder) {
    // The programs are listed with kinfocenter last, yet kinfocenter is the one started. The order
    // that wins is the window's own, not this list's.
    env_.desktop.installedPrograms = {"xfce4-taskmanager", "hardinfo", "kinfocenter"};
    click("cmdOK1");
    EXPECT_EQ(env_.desktop.started, QStringList{"/usr/bin/kinfocenter"});
    EXPECT_FALSE(message());
}

TEST_F(AboutWindowTest, SystemInfoReportsNoProgramAndAProgramThatWillNotStart) {
    struct Case {
        QStringList installed;
        bool starts;
    };
    // In the first case nothing is installed. In the second, a program is installed but refuses to
    // start. Both must end in the same System Error.
    for (const Case& c : {Case{{}, true}, Case{{"gnome-system-monitor"}, false}}) {
        // The recorded messages are cleared between cases because message() allows only one.
        env_.questions.asked.clear();
        env_.desktop.installedPrograms = c.installed;
        env_.desktop.programsStart = c.starts;
        env_.questions.expect("System Information Is Unavailable At This Time");
        click("cmdOK1");
        ASSERT_TRUE(message());
        EXPECT_EQ(message()->title, "System Error");
        EXPECT_EQ(message()->text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(message()->icon, QMessageBox::Critical);
        EXPECT_EQ(message()->buttons, QMessageBox::Ok);
    }
}

TEST_F(AboutWindowTest, HomePageOpensTheAddressInTheBrowser) {
    click("cmdOK2");
    EXPECT_EQ(env_.desktop.opened, QStringList{homePageAddress});
    EXPECT_FALSE(message());
}

TEST_F(AboutWindowTest, HomePageWithoutABrowserIsReported) {
    // A browser that cannot be reached turns the Home Page click into an Internet Error message
    // instead of an opened address.
    env_.desktop.browserWorks = false;
    env_.questions.expect("unable to find your default web browser");
    click("cmdOK2");
    ASSERT_TRUE(message());
    EXPECT_EQ(message()->title, "Internet Error");
    EXPECT_EQ(message()->text, "Lexibor is unable to find your default web browser");
    EXPECT_EQ(message()->icon, QMessageBox::Critical);
}

TEST(AboutCommand, ShowsTheAboutWindowModallyWithTheNormalPointerUntilOk) {
    testing::TestServices env;
    app::MainWindow frame(env.services);
    QString shown;
    bool modal = false;
    Qt::CursorShape pointer = Qt::WaitCursor;
    // runCommand only returns once the modal window closes. The checks are therefore queued on a
    // zero-delay timer that fires inside the window's event loop, and clicking OK ends that loop.
    QTimer::singleShot(0, &frame, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        shown = window->objectName();
        modal = window->isModal();
        // While the window is shown, the arrow pointer must be overriding the command's busy
        // pointer.
        pointer = QApplication::overrideCursor()->shape();
        window->findChild<QPushButton*>("cmdOK0")->click();
    });
    frame.runCommand("about");
    EXPECT_EQ(shown, "frmAbout");
    EXPECT_TRUE(modal);
    EXPECT_EQ(pointer, Qt::ArrowCursor) << "the busy pointer of the command stays off the window";
    // Once the command returns, no override pointer may be left.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace lexibor::notice

/*
 * Tests the help window and F1 handling in the main frame. HelpWindow keeps a history of the
 * topics it opened, walked with its Back, Forward and Contents actions, and shown() reads the page
 * and anchor off its browser. ContextHelpTest shows a main frame, adds MDI children that may carry
 * a helpContext property, and presses F1. It then looks for a visible help window among the
 * top-level widgets and closes it when each test ends.
 */
#include "app/main_window.h"
#include "help/help_window.h"
#include "support/test_services.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace lexibor::help {
namespace {

// The page and anchor the help window shows, such as "files.html#topic210".
std::string shown(const HelpWindow* window) {
    const QUrl source = window->browser()->source();
    // The # is put back only when the URL has a fragment, so a page without one shows as its file
    // name alone.
    const QString anchor = source.hasFragment() ? "#" + source.fragment() : QString();
    return (source.fileName() + anchor).toStdString();
}

HelpWindow* openHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only a visible HelpWindow counts, so a closed one still among the top-level widgets is
        // passed over.
        if (auto* window = qobject_cast<HelpWindow*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

void trigger(const HelpWindow& window, const char* name) {
    window.findChild<QAction*>(name)->trigger();
}

TEST(HelpWindow, BackForwardAndContentsMoveBetweenTheTopicsRead) {
    HelpWindow window;
    // With two topics read, Back reaches the first and is disabled there. Contents, after a
    // Forward, becomes a third entry, so Back is enabled again.
    window.openTopic(topicForContext(context::mergingLists));
    window.openTopic(topicForContext(context::nounWindow));
    EXPECT_EQ(shown(&window), "entry.html#topic400");
    EXPECT_EQ(window.windowTitle(), "Lexibor Help - Entry windows");

    trigger(window, "cmdBack");
    EXPECT_EQ(shown(&window), "files.html#topic210");
    EXPECT_FALSE(window.findChild<QAction*>("cmdBack")->isEnabled());
    trigger(window, "cmdForward");
    EXPECT_EQ(shown(&window), "entry.html#topic400");
    trigger(window, "cmdContents");
    EXPECT_EQ(shown(&window), "contents.html#contents");
    EXPECT_TRUE(window.findChild<QAction*>("cmdBack")->isEnabled());
}

class ContextHelpTest : public ::testing::Test {
  protected:
    ContextHelpTest() {
        frame_.show();
        // Focus and key presses need a shown window, so the fixture waits until it is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame_));
    }
    ~ContextHelpTest() override {
        if (HelpWindow* help = openHelpWindow()) {
            help->close();
        }
    }

    // An MDI child window with a text box, carrying the help context number (0: none).
    QLineEdit* addChild(int helpContext) {
        // The child has no parent until addSubWindow puts it into the frame's MDI area.
        auto* child = new QWidget;
        if (helpContext != 0) {
            child->setProperty("helpContext", helpContext);
        }
        auto* box = new QLineEdit(child);
        frame_.childArea().addSubWindow(child)->show();
        box->setFocus();
        return box;
    }

    // Presses F1 and returns what the help window shows; checks that the Contents command, whose
    // key F1 also is, did not run besides.
    std::string pressF1(QWidget* target) {
        QSignalSpy contentsCommand(frame_.commands().action("contents"), &QAction::triggered);
        QTest::keyClick(target, Qt::Key_F1);
        EXPECT_EQ(contentsCommand.count(), 0);
        // Returns "no help window" when F1 opened none, so a failed comparison prints a readable
        // value.
        const HelpWindow* help = openHelpWindow();
        return help ? shown(help) : "no help window";
    }

    testing::TestServices env_;
    app::MainWindow frame_{env_.services};
};

TEST_F(ContextHelpTest, ContentsCommandShowsTheContentsPage) {
    frame_.runCommand("contents");
    ASSERT_NE(openHelpWindow(), nullptr);
    EXPECT_EQ(shown(openHelpWindow()), "contents.html#contents");
    EXPECT_EQ(openHelpWindow()->windowTitle(), "Lexibor Help - Contents");
}

TEST_F(ContextHelpTest, F1InAChildWindowOpensItsTopic) {
    QLineEdit* box = addChild(context::mergingLists);
    EXPECT_EQ(pressF1(box), "files.html#topic210");
}

TEST_F(ContextHelpTest, F1InTheFrameOpensTheTopicOfTheActiveChild) {
    addChild(context::nounWindow);
    // The key goes to the MDI area itself rather than to the child's box, yet the active child's
    // topic opens.
    EXPECT_EQ(pressF1(&frame_.childArea()), "entry.html#topic400");
}

TEST_F(ContextHelpTest, F1WithoutAHelpContextOpensTheContents) {
    QLineEdit* box = addChild(0);
    // Both the child's box and the area fall back to the contents page when no context is set.
    EXPECT_EQ(pressF1(box), "contents.html#contents");
    EXPECT_EQ(pressF1(&frame_.childArea()), "contents.html#contents");
}

TEST_F(ContextHelpTest, F1InAModalWindowOpensItsTopicInAHelpWindowItDoesNotBlock) {
    // The help window must end up as a child of this modal dialog, which the last check asserts.
    auto dialog = std::make_unique<QDialog>(&frame_);
    dialog->setProperty("helpContext", context::aboutWindow);
    dialog->setModal(true);
    auto* box = new QLineEdit(dialog.get());
    dialog->show();
    box->setFocus();
    EXPECT_EQ(pressF1(box), "windows.html#topic600");
    EXPECT_EQ(openHelpWindow()->parentWidget(), dialog.get());
}

} // namespace
} // namespace lexibor::help

/*
 * Checks that ContextMenuKey, installed as an application-wide event filter, turns Shift+F10 alone
 * into a menu request on the focused box. CustomContextMenu makes each request a signal the spy
 * can count. The filter is removed at the end.
 */
#include "app/context_menu_key.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace lexibor::app {
namespace {

TEST(ContextMenuKeyTest, ShiftF10AsksTheFocusedBoxForItsMenuAndNoOtherKeyDoes) {
    ContextMenuKey contextMenuKey;
    qApp->installEventFilter(&contextMenuKey);
    QLineEdit box;
    box.setContextMenuPolicy(Qt::CustomContextMenu);
    box.show();
    const QSignalSpy requests(&box, &QWidget::customContextMenuRequested);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opensMenu;
    };
    const Case cases[] = {{Qt::Key_F10, Qt::ShiftModifier, true},
                          {Qt::Key_F10, Qt::NoModifier, false},
                          {Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier, false},
                          {Qt::Key_F9, Qt::ShiftModifier, false}};
    for (const Case& keyCase : cases) {
        // Counting per case ties each new request to the click just sent.
        const qsizetype before = requests.count();
        QTest::keyClick(&box, keyCase.key, keyCase.modifiers);
        EXPECT_EQ(requests.count() - before, keyCase.opensMenu ? 1 : 0)
            << keyCase.key << " " << keyCase.modifiers.toInt();
    }
    qApp->removeEventFilter(&contextMenuKey);
}

} // namespace
} // namespace lexibor::app

// The program's speech worker tells the window whether speech works as soon as it has loaded
// espeak-ng, on the window's thread and without keeping the window waiting.

#include "app/speech_player.h"

#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace lexibor::app {
namespace {

TEST(SpeechPlayerTest, TellsWhetherSpeechWorksOnceKnownAndAtOnceAfterwards) {
    SpeechPlayer player;
    QObject window;
    std::optional<QString> told;
    player.whenKnown(&window, [&told](const QString& reason) { told = reason; });
    ASSERT_TRUE(QTest::qWaitFor([&told] { return told.has_value(); }, 20'000));
    EXPECT_EQ(*told, player.unavailableReason());

    std::optional<QString> toldAgain;
    player.whenKnown(&window, [&toldAgain](const QString& reason) { toldAgain = reason; });
    EXPECT_EQ(toldAgain, told); // known already: told before the call returns
}

TEST(SpeechPlayerTest, AWindowGoneBeforeTheAnswerIsNotCalled) {
    SpeechPlayer player;
    auto gone = std::make_unique<QObject>();
    bool goneCalled = false;
    player.whenKnown(gone.get(), [&goneCalled](const QString&) { goneCalled = true; });
    gone.reset();
    QObject window;
    bool told = false;
    player.whenKnown(&window, [&told](const QString&) { told = true; });
    ASSERT_TRUE(QTest::qWaitFor([&told] { return told; }, 20'000));
    EXPECT_FALSE(goneCalled);
}

} // namespace
} // namespace lexibor::app

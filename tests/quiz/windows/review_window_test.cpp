// "Review Due Words" and the due count through the real frame: the count on the status bar, the
// notice when nothing is due, and a review that runs and moves the memory on.

#include "app/main_window.h"
#include "app/settings_store.h"
#include "memory/clock.h"
#include "notice/notice_box.h"
#include "store/memory_rows.h"
#include "support/list_fixture.h"
#include "support/test_services.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace lexibor::quiz {
namespace {

using lexibor::testing::addWord;
using store::Direction;

class ReviewWindowTest : public ::testing::Test {
  protected:
    // Notice boxes are windows of their own, deleted once closed.
    void TearDown() override {
        if (notice::NoticeBox* box = window_.notices().current()) {
            box->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A list of two words: дом due yesterday in Russian to English, кот due in three days.
    void SetUp() override {
        store::buildNewList(path_);
        store::OpenList list(path_);
        store::Database& db = list.database();
        dom_ = addWord(db, "дом", "house", "Noun");
        const std::int64_t kot = addWord(db, "кот", "cat", "Noun");
        store::MemoryRows memory(db);
        memory.write(
            {dom_, Direction::RussianToEnglish, 4.0, 5.0, today_ - 6, today_ - 5, today_ - 1});
        memory.write({kot, Direction::RussianToEnglish, 4.0, 5.0, today_, today_, today_ + 3});
        list.save();
    }

    void openList() {
        env_.files.picks.push_back(QString::fromStdString(path_.string()));
        window_.runCommand("open");
        ASSERT_TRUE(window_.session().isOpen());
    }

    QString dueText() { return window_.findChild<QLabel*>("lblDue")->text(); }

    lexibor::testing::TestServices env_;
    std::filesystem::path path_ = env_.dir / "review.mdb";
    app::MainWindow window_{env_.services};
    std::int64_t today_ = memory::dayOf(memory::systemClock()());
    std::int64_t dom_ = 0;
};

TEST_F(ReviewWindowTest, TheDueWordIsReviewedAndTheCountFollows) {
    env_.settings.write("Test", "NewPerDay", "0");
    openList();
    EXPECT_EQ(dueText(), "1 word due");

    // The typed review asks дом; the right answer ends it.
    QString title;
    QTimer::singleShot(0, [&title] {
        QWidget* quiz = QApplication::activeModalWidget();
        ASSERT_NE(quiz, nullptr);
        title = quiz->windowTitle();
        quiz->findChild<QPushButton*>("cmdPass0")->click(); // Start
        quiz->findChild<QLineEdit*>("txtResp")->setText("house");
        quiz->findChild<QPushButton*>("cmdPass0")->click(); // Next: judged, and the quiz ends
    });
    window_.runCommand("Review");
    QApplication::processEvents();
    EXPECT_EQ(title, "Review Quiz");
    const auto memory = store::MemoryRows(window_.session().list().database())
                            .find(dom_, Direction::RussianToEnglish);
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->lastReview, today_);
    EXPECT_GT(memory->due, today_);
    EXPECT_EQ(dueText(), "0 words due");

    // Nothing is left: a notice names the next review, the day кот is due.
    window_.runCommand("Review");
    notice::NoticeBox* box = window_.notices().current();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->notice().title, "Review Due Words");
    EXPECT_EQ(box->notice().message.toStdString(),
              "Nothing is due. Next review: " + memory::dayText(today_ + 3) + ".");
    box->close();
    ASSERT_TRUE(window_.closeList());
    EXPECT_EQ(dueText(), "");
}

} // namespace
} // namespace lexibor::quiz

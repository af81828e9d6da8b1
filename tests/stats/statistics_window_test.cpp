// The statistics window on a list with a known history, rendered offscreen through the real
// frame: it paints "Counting…" first and fills right after, every chart area is drawn, a click on a
// grammar cell lists its most missed words, the charts are saved as PNG and SVG, and the figures
// follow the history and the palette.

#include "app/main_window.h"
#include "stats/grammar_heat_map.h"
#include "stats/progress_charts.h"
#include "stats/statistics_window.h"
#include "store/answer_log.h"
#include "support/known_history.h"
#include "support/test_services.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>

namespace lexibor::stats {
namespace {

using lexibor::testing::kHistoryDay;

// How many different colours a widget shows: a blank area shows one or two.
std::size_t coloursShown(QWidget& widget) {
    // Samples every second pixel in each direction, a quarter of them, which is enough to tell a
    // drawn chart from a blank area.
    const QImage image = widget.grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

// Each test starts from a saved list holding the known history. The main window's open command
// opens it, and the window is shown at 1000 by 700. The statistics window is then found among the
// child windows once its counting is over.
class StatisticsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store::buildNewList(path_);
        {
            // The list is saved and closed at the end of this block, so that the main window opens
            // a file that already holds the history.
            store::OpenList list(path_);
            lexibor::testing::addKnownHistory(list.database());
            list.save();
        }
        // The open command takes its file from the picks queued in the test services rather than
        // from a dialog.
        env_.files.picks.push_back(QString::fromStdString(path_.string()));
        window_.runCommand("open");
        ASSERT_TRUE(window_.session().isOpen());
        window_.resize(1000, 700);
        window_.show();
        // The clock is in milliseconds: 86'400'000 per day times the history's day, plus 3'600'000
        // for one hour, so today is one hour into the history's day.
        StatisticsWindow::showFor(window_, [] { return kHistoryDay * 86'400'000 + 3'600'000; });
        statistics_ = app::openChildWindow<StatisticsWindow>(window_.childArea());
        ASSERT_NE(statistics_, nullptr);
        // Counting ends only after the window is shown, so nothing is read before it does.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !statistics_->counting(); }));
    }
    // Closing the session drops the list. Flushing deferred deletes destroys the windows scheduled
    // with deleteLater while the main window still exists.
    void TearDown() override {
        window_.session().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Looks a widget up by object name inside the statistics window, and reports a missing one by
    // its name.
    template <typename Widget> Widget& child(const char* name) {
        auto* found = statistics_->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Processing events lets the newly current tab lay out its charts before they are grabbed or
    // inspected.
    void showPage(int index) {
        child<QTabWidget>("tbsStatistics").setCurrentIndex(index);
        QApplication::processEvents();
    }

    lexibor::testing::TestServices env_;
    std::filesystem::path path_ = env_.dir / "history.mdb";
    app::MainWindow window_{env_.services};
    StatisticsWindow* statistics_ = nullptr;
};

// More than eight colours in the sample means lines, labels and fills were painted, not just a
// background.
TEST_F(StatisticsWindowTest, EveryChartAreaIsDrawn) {
    EXPECT_EQ(statistics_->windowTitle(), "Statistics");
    EXPECT_EQ(child<QLabel>("lblTotals").text(),
              "Words: 3    Words reviewed: 2    Answers: 8    Study days: 3    Streak: 3 days");
    // One series for each kind that has answers in the history.
    EXPECT_EQ(child<QChartView>("chtScore").chart()->series().size(), 3); // General, Noun, Cardinal
    EXPECT_GT(coloursShown(child<QChartView>("chtScore")), 8u);
    showPage(1);
    EXPECT_GT(coloursShown(child<GrammarHeatMap>("picGrammar")), 8u);
    showPage(2);
    EXPECT_GT(coloursShown(child<QChartView>("chtBands")), 8u);
    EXPECT_GT(coloursShown(child<QChartView>("chtForecast")), 8u);
}

// Every label a chart shows, as drawn: the chart cuts a label that has no room to "...".
QStringList chartTexts(QChartView& view) {
    // Both kinds of text item are gathered, because a chart draws its titles and axis labels with
    // either kind. Hidden items are left out, so that only what shows is checked.
    QStringList texts;
    for (QGraphicsItem* item : view.scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
            texts << text->toPlainText();
        }
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item); text && text->isVisible()) {
            texts << text->text();
        }
    }
    return texts;
}

// The charts' labels are shown whole at the window's first size in the frame.
TEST_F(StatisticsWindowTest, ChartLabelsAreNotCut) {
    // Page 2 holds the recall bands and the forecast, whose labels are checked at the window's
    // first size.
    showPage(2);
    for (const char* name : {"chtBands", "chtForecast"}) {
        auto& view = child<QChartView>(name);
        const QStringList texts = chartTexts(view);
        EXPECT_FALSE(texts.isEmpty()) << name;
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains("...")) << name << ": " << text.toStdString();
        }
    }
}

// What the window's first paint shows, and the pointer meanwhile.
class FirstPaint : public QObject {
  public:
    // Installing the filter before the event loop runs again means the window's very first paint
    // is seen.
    explicit FirstPaint(StatisticsWindow& window) : window_(window) {
        window.installEventFilter(this);
    }
    // Only the first paint is recorded, because totals is set then; returning false lets every
    // paint go on as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !totals) {
            totals = window_.findChild<QLabel*>("lblTotals")->text();
            // The wait cursor counts only when an application override cursor is set and has that
            // shape.
            busy = QApplication::overrideCursor() &&
                   QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            counting = window_.counting();
        }
        return false;
    }
    std::optional<QString> totals;
    bool busy = false;
    bool counting = false;

  private:
    StatisticsWindow& window_;
};

TEST_F(StatisticsWindowTest, ANewWindowPaintsCountingFirstAndFillsRightAfter) {
    // Closing the subwindow frame and flushing deferred deletes removes the first statistics
    // window, so the stats command has to build a new one.
    statistics_->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_.runCommand("stats");
    statistics_ = app::openChildWindow<StatisticsWindow>(window_.childArea());
    ASSERT_NE(statistics_, nullptr);
    const FirstPaint first(*statistics_);
    // The spy's wait runs the event loop until the figures are shown, and the first paint happens
    // during it.
    QSignalSpy shown(statistics_, &StatisticsWindow::figuresShown);
    ASSERT_TRUE(shown.wait());

    // The first paint came before the figures: it showed Counting… under the wait cursor.
    // Afterwards the override cursor is gone and the totals are filled.
    EXPECT_EQ(first.totals, "Counting…");
    EXPECT_TRUE(first.busy);
    EXPECT_TRUE(first.counting);
    EXPECT_FALSE(statistics_->counting());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(child<QLabel>("lblTotals").text().indexOf("Answers: 8"), -1);
}

// A window that is never painted (its frame hidden or minimised) still counts and lets the
// hourglass go.
TEST_F(StatisticsWindowTest, AnUnpaintedWindowCountsAllTheSame) {
    statistics_->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With the main window hidden, the statistics window gets no paint event, so its counting must
    // not depend on one.
    window_.hide();
    window_.runCommand("stats");
    statistics_ = app::openChildWindow<StatisticsWindow>(window_.childArea());
    ASSERT_NE(statistics_, nullptr);
    // Counting must end within two seconds without any paint.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !statistics_->counting(); }, 2000));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(child<QLabel>("lblTotals").text().indexOf("Answers: 8"), -1);
}

// A history the engine cannot read is reported with the list's name and shows as none.
TEST_F(StatisticsWindowTest, AnUnreadableHistoryIsReported) {
    // Dropping the Answer table makes every history query fail.
    window_.session().list().database().execute("DROP TABLE Answer");
    // The test services are told which message to expect before reload shows it; the totals then
    // read as a list with no answers.
    env_.questions.expect("The statistics of history could not be read.");
    statistics_->reload();
    EXPECT_NE(child<QLabel>("lblTotals").text().indexOf("Answers: 0"), -1);
}

TEST_F(StatisticsWindowTest, ClickingACellListsItsMostMissedWords) {
    showPage(1);
    auto& map = child<GrammarHeatMap>("picGrammar");
    auto& missed = child<QListWidget>("lstMissed");
    // Nouns: Genitive Singular is row 3, column 0.
    const QPoint centre = map.cellRect(3, 0).center();
    // The centre of row 3, column 0 must map back to table 0, the nouns, at that row and column
    // before the click means anything.
    ASSERT_EQ(map.cellAt(centre), (GrammarCell{0, 3, 0}));
    QTest::mouseClick(&map, Qt::LeftButton, {}, centre);
    // Two words were missed in that cell, дом twice and кот once, each listed as the word followed
    // by its count in brackets.
    ASSERT_EQ(missed.count(), 2);
    EXPECT_EQ(missed.item(0)->text(), "дом (2)");
    EXPECT_EQ(missed.item(1)->text(), "кот (1)");
    EXPECT_EQ(child<QLabel>("lblMissed").text(), "Most often missed: Noun, Genitive Singular");

    // A cell nobody answered selects nothing.
    const auto before = map.selectedCell();
    // The bottom-right corner lies in a cell with no answers, so the click keeps the earlier
    // selection.
    QTest::mouseClick(&map, Qt::LeftButton, {}, {map.width() - 2, map.height() - 2});
    EXPECT_EQ(map.selectedCell(), before);
}

TEST_F(StatisticsWindowTest, TheShownChartIsSavedAsPngOrSvg) {
    const QString png = QString::fromStdString((env_.dir / "score.png").string());
    const QString svg = QString::fromStdString((env_.dir / "memory.svg").string());
    // Each click on the save button takes the next queued pick. The picked name's suffix matches
    // what is written: a PNG from the score page, an SVG from the memory page.
    env_.files.picks.push_back(png);
    child<QPushButton>("cmdSaveChart").click();
    QImage image(png);
    EXPECT_FALSE(image.isNull());
    showPage(2);
    env_.files.picks.push_back(svg);
    child<QPushButton>("cmdSaveChart").click();
    QFile drawing(svg);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QByteArray text = drawing.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("Reviews due")); // the forecast's title is drawn as text
    // The dialog's title and suggested start are recorded by the test file service. The start is
    // the list's name, then the shown page's name, then .png: "history" + " Memory" + ".png".
    EXPECT_EQ(env_.files.titles.back(), "Save Chart As");
    EXPECT_EQ(env_.files.starts.back(),
              QString::fromStdString((env_.dir / "history Memory.png").string()));
}

TEST_F(StatisticsWindowTest, FiguresFollowTheHistoryAndThePalette) {
    // The tip for a day reads the kind's tally: on day - 1 nouns had 1 right out of 4, which is
    // 25%.
    EXPECT_EQ(scoreTip(statistics_->figures(), "Noun", kHistoryDay - 1),
              "Noun, 2024-10-03: 25% right of 4 questions");
    // A new Cardinal answer, 60 seconds into the history's day, is appended straight to the answer
    // log. Announcing that a quiz ended makes the open window count again, and the answers go from
    // 8 to 9.
    store::AnswerLog(window_.session().list().database())
        .append({0, "Cardinal", store::Direction::NumberToRussian, "Masculine Genitive", true, 0,
                 lexibor::testing::secondOf(kHistoryDay, 60)});
    window_.session().announceQuizEnded();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !statistics_->counting(); }));
    EXPECT_NE(child<QLabel>("lblTotals").text().indexOf("Answers: 9"), -1)
        << child<QLabel>("lblTotals").text().toStdString();

    // A dark palette set on the window reaches the charts: their background takes the Base colour
    // and their title takes the Text colour.
    QPalette dark = statistics_->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    statistics_->setPalette(dark);
    QChart* chart = child<QChartView>("chtBands").chart();
    EXPECT_EQ(chart->backgroundBrush().color(), QColor(20, 20, 20));
    EXPECT_EQ(chart->titleBrush().color(), QColor(230, 230, 230));
}

TEST_F(StatisticsWindowTest, TheQuizCommandShowsOneWindowThatClosesWithTheList) {
    // Once the window is closed and deleted, no statistics window is left to find.
    statistics_->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(app::openChildWindow<StatisticsWindow>(window_.childArea()), nullptr);

    // Running stats and then Stats still leaves a single statistics window.
    window_.runCommand("stats");
    window_.runCommand("Stats");
    EXPECT_NE(app::openChildWindow<StatisticsWindow>(window_.childArea()), nullptr);
    EXPECT_EQ(window_.findChildren<StatisticsWindow*>().size(), 1);

    // Closing the list takes the statistics window with it and disables the stats command.
    ASSERT_TRUE(window_.closeList());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_.findChildren<StatisticsWindow*>().size(), 0);
    EXPECT_FALSE(window_.commands().action("stats")->isEnabled());
}

// The window stays open through a quiz and counts again with the answers the quiz kept, showing
// "Counting…" before it does.
TEST_F(StatisticsWindowTest, AQuizRedrawsTheOpenWindow) {
    // The quiz runs modally, so this zero-delay timer fires inside its event loop. There it
    // records one answer as the quiz would, then closes the quiz.
    bool quizShown = false;
    QTimer::singleShot(0, [this, &quizShown] {
        if (QWidget* quiz = QApplication::activeModalWidget()) {
            quizShown = true;
            store::AnswerLog(window_.session().list().database())
                .append({1, "Noun", store::Direction::RussianToRussian, "Genitive Singular", true,
                         0, lexibor::testing::secondOf(kHistoryDay, 120)});
            quiz->close();
        }
    });
    window_.runCommand("General");
    ASSERT_TRUE(quizShown);
    // The same window is kept and is counting again right after the quiz, before it is painted.
    ASSERT_EQ(app::openChildWindow<StatisticsWindow>(window_.childArea()), statistics_);
    EXPECT_TRUE(statistics_->counting());
    const FirstPaint first(*statistics_);
    QSignalSpy shown(statistics_, &StatisticsWindow::figuresShown);
    // Its next paint shows Counting… under the wait cursor, and the recount includes the answer
    // the quiz kept: 8 + 1 = 9.
    ASSERT_TRUE(shown.wait());
    EXPECT_EQ(first.totals, "Counting…");
    EXPECT_TRUE(first.busy);
    EXPECT_NE(child<QLabel>("lblTotals").text().indexOf("Answers: 9"), -1)
        << child<QLabel>("lblTotals").text().toStdString();
}

// However many days the history spans, the score's date axis ticks on whole days, so no date
// label shows twice.
TEST(ScoreChart, TicksFallOnWholeDays) {
    // -1 leaves the figures with no kinds at all. The other values give histories that end on day
    // 100 and start 0 to 60 days earlier.
    for (const std::int64_t firstAnswered : {-1, 100, 98, 95, 90, 40}) {
        ProgressFigures figures;
        figures.today = 100;
        if (firstAnswered >= 0) {
            figures.kinds.push_back({"Noun", {{firstAnswered, {}}, {100, {}}}, {}});
        }
        // The test owns the returned chart and deletes it at the end of each round.
        const std::unique_ptr<QChart> chart(scoreChart(figures));
        const auto* days = qobject_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).first());
        ASSERT_NE(days, nullptr);
        // The span in whole days must split evenly into the tick gaps so that every tick lands on
        // a day. For example, a 60-day span with 6 gaps puts a tick every 10 days.
        const qint64 span = days->min().daysTo(days->max());
        const int gaps = days->tickCount() - 1;
        EXPECT_GE(gaps, 2) << firstAnswered;
        EXPECT_EQ(span % gaps, 0) << firstAnswered << ": " << span << " days, " << gaps << " gaps";
    }
}

// However many reviews fall due on a day, the count axis ticks on whole numbers from 0 past the
// highest count, so no count label shows twice.
TEST(ForecastChart, CountsTickOnWholeNumbers) {
    // The highest count ranges from none to thousands. Pairing it with a zero day means the axis
    // must reach that count from 0.
    for (const std::int64_t highest : {0, 1, 2, 3, 5, 6, 7, 12, 101, 4321}) {
        const std::unique_ptr<QChart> chart(forecastChart({{100, highest}, {101, 0}}));
        const auto* counts = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
        ASSERT_NE(counts, nullptr);
        const int gaps = counts->tickCount() - 1;
        ASSERT_GE(gaps, 1) << highest;
        // Step per gap, for example an axis of 0 to 8 over 4 gaps steps by 2.
        const double step = (counts->max() - counts->min()) / gaps;
        EXPECT_EQ(counts->min(), 0) << highest;
        EXPECT_GE(counts->max(), static_cast<double>(highest)) << highest;
        // At most five gaps, each a whole number of at least one.
        EXPECT_LE(gaps, 5) << highest;
        EXPECT_GE(step, 1) << highest;
        EXPECT_EQ(step, std::round(step)) << highest << ": " << counts->max() << " in " << gaps;
    }
}

} // namespace
} // namespace lexibor::stats

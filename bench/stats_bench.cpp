// The statistics of a 10,000-word list with 1,000,000 answers over a year and 20,000 memory rows,
// against the bare engine doing the same work:
//   figures  gathering every figure the statistics show at once (the history grouped by day,
//            kind and label; recall bands; the 30-day forecast; the totals), against the bare
//            engine stepping through the same queries (goal: at most 1.2 times);
//   missed   the words most often missed in one grammar cell, what a click on the heat map asks
//            (goal: at most 1.2 times);
//   first paint  the Statistics command on the open list until the new window's first paint has
//            run, against the bare window: a child window of the same size in the same frame
//            holding a label and an empty chart view, until its first paint; the engine does no
//            work on either side (goal: at most 3 times, and within 300 ms);
//   filled   the same command until the window has shown the figures and painted again, against
//            the bare engine stepping through the figures' queries on the open list and then the
//            bare window's first paint (goal: at most 1.5 times).

#include "app/frame.h"
#include "app/main_window.h"
#include "memory/fsrs.h"
#include "stats/progress_figures.h"
#include "stats/statistics_window.h"
#include "store/answer_log.h"
#include "store/answer_stats.h"
#include "store/list_file.h"
#include "store/memory_rows.h"
#include "support/test_services.h"

#include "bench_lists.h"
#include "comparison.h"
#include "sequence.h"

#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace lexibor;

constexpr int listWords = 10'000;
constexpr int historyAnswers = 1'000'000;
constexpr std::int64_t firstDay = 20'000; // 2024-10-04
constexpr std::int64_t historyDays = 365;
constexpr std::int64_t today = firstDay + historyDays;

struct Asked {
    std::string_view kind;
    std::string_view label;
};

constexpr std::array asked{
    Asked{"General", "Noun"},
    Asked{"General", "Perfective Verb"},
    Asked{"Noun", "Genitive Singular"},
    Asked{"Noun", "Genitive Plural"},
    Asked{"Noun", "Instrumental Plural"},
    Asked{"Noun", "Prepositional Singular"},
    Asked{"Adjective", "Feminine Genitive"},
    Asked{"Adjective", "Plural Dative"},
    Asked{"Adjective", "Neuter Short Form"},
    Asked{"Verb", "Я"},
    Asked{"Verb", "Они"},
    Asked{"Verb", "Feminine Past Tense"},
    Asked{"Verb", "Usage"},
    Asked{"Pronoun", "Masculine Accusative"},
    Asked{"Cardinal", "Plural Instrumental"},
    Asked{"Ordinal", "Feminine Prepositional"},
};

void addHistory(store::Database& database) {
    store::AnswerLog log(database);
    bench::Sequence sequence;
    const std::int64_t start = firstDay * 86'400;
    const std::int64_t spacing = historyDays * 86'400 / historyAnswers;
    for (int number = 0; number < historyAnswers; ++number) {
        const std::uint64_t draw = sequence.next();
        const Asked& question = asked[draw / 3 % asked.size()];
        log.append({static_cast<std::int64_t>(draw % listWords) + 1, std::string(question.kind),
                    store::Direction::RussianToRussian, std::string(question.label), draw % 5 != 0,
                    static_cast<std::int64_t>(draw % 9000), start + number * spacing});
    }
}

void addMemory(store::Database& database) {
    store::MemoryRows rows(database);
    bench::Sequence sequence;
    for (int word = 1; word <= listWords; ++word) {
        for (const auto direction :
             {store::Direction::RussianToEnglish, store::Direction::EnglishToRussian}) {
            const std::uint64_t draw = sequence.next();
            const std::int64_t last = today - static_cast<std::int64_t>(draw % 60);
            const double stability = 1.0 + static_cast<double>(draw / 80 % 1000) / 10.0;
            rows.write({word, direction, stability, 5.0, firstDay, last,
                        last + 1 + static_cast<std::int64_t>(draw / 7 % 90)});
        }
    }
}

const fs::path& statsList() {
    static const fs::path path = [] {
        const fs::path made = bench::runFolder() / "stats.mdb";
        bench::buildList(made, listWords, [](int number) {
            return store::WordRow{
                0, "слово" + std::to_string(number), "word " + std::to_string(number), "Noun", {}};
        });
        store::OpenList list(made);
        addHistory(list.database());
        addMemory(list.database());
        list.save();
        return made;
    }();
    return path;
}

void figuresOurs(benchmark::State& state) {
    store::OpenList list(statsList());
    const memory::Fsrs fsrs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats::gatherFigures(list.database(), fsrs, today));
    }
}

// Steps through a query, touching every column of every row.
std::int64_t stepThrough(sqlite3* handle, const char* sql) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(handle, sql, -1, &query, nullptr);
    sqlite3_bind_int64(query, 1, today);
    sqlite3_bind_int64(query, 2, stats::kForecastDays);
    std::int64_t sum = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(query); ++column) {
            sum += sqlite3_column_int64(query, column);
            benchmark::DoNotOptimize(sqlite3_column_text(query, column));
        }
    }
    sqlite3_finalize(query);
    return sum;
}

std::int64_t figuresBareQueries(sqlite3* handle) {
    std::int64_t sum =
        stepThrough(handle, "SELECT AnsweredAt / 86400, Kind, Label, Correct FROM Answer");
    sum += stepThrough(handle, "SELECT Code, Label FROM FormLabel");
    sum += stepThrough(handle, "SELECT Word_ID, Direction, Stability, Difficulty, "
                               "FirstReview, LastReview, Due FROM Memory");
    sum += stepThrough(handle, "SELECT COUNT(*) FROM Master WHERE Word_ID NOT IN (SELECT "
                               "Word_ID FROM Memory)");
    sum += stepThrough(handle, "SELECT MAX(Due, ?1) AS Day, COUNT(*) FROM Memory WHERE Due < "
                               "?1 + ?2 GROUP BY Day ORDER BY Day");
    sum += stepThrough(handle, "SELECT COUNT(*) FROM Master");
    sum += stepThrough(handle, "SELECT COUNT(DISTINCT Word_ID) FROM Memory");
    return sum;
}

void figuresBare(benchmark::State& state) {
    store::OpenList list(statsList());
    for (auto _ : state) {
        benchmark::DoNotOptimize(figuresBareQueries(list.database().handle()));
    }
}

void missedOurs(benchmark::State& state) {
    store::OpenList list(statsList());
    for (auto _ : state) {
        benchmark::DoNotOptimize(store::mostMissed(list.database(), "Noun", "Genitive Plural", 20));
    }
}

void missedBare(benchmark::State& state) {
    store::OpenList list(statsList());
    sqlite3* handle = list.database().handle();
    for (auto _ : state) {
        // Noun is kind 1; the label's code is looked up as ours does.
        benchmark::DoNotOptimize(stepThrough(
            handle, "SELECT Missed.Word_ID, Master.Russian, Misses FROM (SELECT Word_ID, COUNT(*) "
                    "AS Misses FROM Answer WHERE Correct = 0 AND Kind = 1 AND Label = (SELECT Code "
                    "FROM FormLabel WHERE Label = 'Genitive Plural') GROUP BY Word_ID) AS Missed "
                    "INNER JOIN Master ON Master.Word_ID = Missed.Word_ID ORDER BY Misses DESC, "
                    "Missed.Word_ID LIMIT 20"));
    }
}

// Counts the paint events a widget receives.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

// Runs the event loop until `done` holds.
template <typename Condition> void runUntil(Condition done) {
    while (!done()) {
        QApplication::processEvents();
    }
}

// The program's frame with the statistics list open, as the learner has it.
class StatsFrame {
  public:
    StatsFrame() {
        env_.files.picks.push_back(QString::fromStdString(statsList().string()));
        window_.runCommand("open");
        window_.resize(1000, 700);
        window_.show();
        settle();
    }
    StatsFrame(const StatsFrame&) = delete;
    StatsFrame& operator=(const StatsFrame&) = delete;
    ~StatsFrame() { window_.session().close(); }

    sqlite3* handle() { return window_.session().list().database().handle(); }
    // The Statistics command on a fixed day; the window is open but not yet painted.
    stats::StatisticsWindow& openStatistics() {
        stats::StatisticsWindow::showFor(window_, [] { return today * 86'400'000 + 3'600'000; });
        return *app::openChildWindow<stats::StatisticsWindow>(window_.childArea());
    }
    // A child window the size the Statistics window takes, with a label and an empty chart.
    QWidget& openBareWindow() {
        auto* bare = new QWidget;
        auto* layout = new QVBoxLayout(bare);
        layout->addWidget(new QLabel("Counting…", bare));
        layout->addWidget(new QChartView(bare), 1);
        QMdiSubWindow* child = app::addChildWindow(window_.childArea(), bare);
        const int line = child->fontMetrics().height();
        child->resize(line * 52, line * 34);
        child->show();
        app::fitChildWindow(window_.childArea(), child); // as the Statistics window is fitted
        return *bare;
    }
    // Opens the bare window and runs the events until it has painted once.
    QWidget& paintBareWindow() {
        QWidget& bare = openBareWindow();
        const PaintCount painted(bare);
        runUntil([&] { return painted.paints > 0; });
        return bare;
    }
    // Closes the window opened and lets the frame settle.
    void close(QWidget& opened) {
        opened.parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }

  private:
    // Runs the events waiting, such as the repaint of the frame, so the next window starts clean.
    static void settle() { QApplication::processEvents(QEventLoop::AllEvents, 100); }

    lexibor::testing::TestServices env_;
    app::MainWindow window_{env_.services};
};

void firstPaintOurs(benchmark::State& state) {
    StatsFrame frame;
    for (auto _ : state) {
        stats::StatisticsWindow& statistics = frame.openStatistics();
        const PaintCount painted(statistics);
        runUntil([&] { return painted.paints > 0; });
        state.PauseTiming();
        runUntil([&] { return !statistics.counting(); });
        frame.close(statistics);
        state.ResumeTiming();
    }
}

void firstPaintBare(benchmark::State& state) {
    StatsFrame frame;
    for (auto _ : state) {
        QWidget& bare = frame.paintBareWindow();
        state.PauseTiming();
        frame.close(bare);
        state.ResumeTiming();
    }
}

void filledOurs(benchmark::State& state) {
    StatsFrame frame;
    for (auto _ : state) {
        stats::StatisticsWindow& statistics = frame.openStatistics();
        const PaintCount painted(statistics);
        std::optional<int> paintsBeforeFigures;
        QObject::connect(&statistics, &stats::StatisticsWindow::figuresShown,
                         [&] { paintsBeforeFigures = painted.paints; });
        runUntil([&] { return paintsBeforeFigures && painted.paints > *paintsBeforeFigures; });
        state.PauseTiming();
        frame.close(statistics);
        state.ResumeTiming();
    }
}

void filledBare(benchmark::State& state) {
    StatsFrame frame;
    for (auto _ : state) {
        benchmark::DoNotOptimize(figuresBareQueries(frame.handle()));
        QWidget& bare = frame.paintBareWindow();
        state.PauseTiming();
        frame.close(bare);
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    statsList();
    return lexibor::bench::runComparisons(
        argc, argv,
        {{"figures", 1.2, figuresOurs, figuresBare},
         {"missed", 1.2, missedOurs, missedBare},
         {"first paint", 3.0, firstPaintOurs, firstPaintBare, 9, benchmark::kMillisecond, 300.0},
         {"filled", 1.5, filledOurs, filledBare, 9}});
}

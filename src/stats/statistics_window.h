#pragma once

// frmStatistics: the open list's progress as charts — the score of each quiz kind over time, a
// heat map of accuracy by grammar cell with the words most often missed in the chosen cell, the
// words by memory band with the reviews due in the next days, and the totals. A child window of
// the main window, one for the open list; "Save Chart As…" writes the chart shown as PNG or SVG.
// A new window paints "Counting…" with the hourglass first and gathers the figures right after
// that paint, so a long history does not hold the window back from showing.

#include "app/busy_cursor.h"
#include "memory/clock.h"
#include "stats/progress_figures.h"

#include <QWidget>

#include <optional>

class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QTabWidget;

namespace lexibor::app {
class Frame;
}

namespace lexibor::stats {

class GrammarHeatMap;

class StatisticsWindow : public QWidget {
    Q_OBJECT

  public:
    // `clock` dates the figures: today's streak, bands and forecast.
    StatisticsWindow(app::Frame& frame, memory::Clock clock);

    // Shows the statistics of the open list, re-reading them in an open window.
    static void showFor(app::Frame& frame, memory::Clock clock = memory::systemClock());

    // Gathers the figures again and redraws every chart.
    void reload();
    // Shows "Counting…" under the hourglass and gathers the figures again once that is painted,
    // so a long history never freezes a window that has not shown why it waits.
    void recount();
    // Whether the window still waits for a paint to gather the figures.
    bool counting() const { return counting_.has_value(); }
    // The figures shown; only once counting is over.
    const ProgressFigures& figures() const { return *figures_; }
    // Writes the chart of the shown page to `path`: SVG when the name ends in .svg, else PNG.
    bool saveChart(const QString& path);

  signals:
    // The figures were gathered and every chart redrawn with them.
    void figuresShown();

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void setupControls();
    QWidget* setupScorePage();
    QWidget* setupGrammarPage();
    QWidget* setupMemoryPage();
    void finishCounting();
    void showFigures();
    void showGrammarTable(int index);
    void showMissedWords(const GrammarCell& cell);
    void applyPalette();
    void chooseChartFile();
    QWidget* shownChart() const;

    app::Frame& frame_;
    memory::Clock clock_;
    std::optional<ProgressFigures> figures_;
    std::optional<app::BusyCursor> counting_; // from opening until the figures are shown
    bool countQueued_ = false;
    QLabel* totals_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QChartView* score_ = nullptr;
    QComboBox* grammarTables_ = nullptr;
    GrammarHeatMap* heatMap_ = nullptr;
    QLabel* missedTitle_ = nullptr;
    QListWidget* missed_ = nullptr;
    QWidget* memoryPage_ = nullptr;
    QChartView* bands_ = nullptr;
    QChartView* forecast_ = nullptr;
};

} // namespace lexibor::stats

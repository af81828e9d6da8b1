/*
 * Builds the statistics child window: a totals line over three tabs (the score chart, a grammar
 * heat map beside a list of missed words, and the memory bands and forecast charts) with Save and
 * Done buttons. recount holds the hourglass in counting_ and shows "Counting…". The next paint or
 * a 250 ms timer then calls finishCounting, which gathers only while counting_ is set and the list
 * is still open. reload reads the figures, or on failure reports and falls back to empty ones.
 * showFigures swaps in new charts, clears counting_ and emits figuresShown. The session's
 * quizEnded recounts, and its aboutToClose closes the window.
 */
#include "stats/statistics_window.h"

#include "app/busy_cursor.h"
#include "app/failure_message.h"
#include "app/frame.h"
#include "app/list_session.h"
#include "app/services.h"
#include "help/manual.h"
#include "stats/grammar_heat_map.h"
#include "stats/progress_charts.h"
#include "store/answer_stats.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace lexibor::stats {
namespace {

// The limit passed to mostMissed for each clicked cell.
constexpr int missedWordsShown = 10;
// How long a new window waits for its first paint before it counts anyway.
constexpr int unpaintedCountDelayMs = 250;

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

QChartView* chartView(const QString& name, QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    // Sized in text lines, so with a 16-pixel line a chart is at least 320 by 192 pixels.
    view->setMinimumSize(view->fontMetrics().height() * 20, view->fontMetrics().height() * 12);
    return view;
}

QString totalsText(const Totals& totals) {
    // The last argument makes the plural: a streak of 1 reads "1 day", and 0 or 3 reads "0 days"
    // or "3 days".
    return QString("Words: %1    Words reviewed: %2    Answers: %3    Study days: %4    "
                   "Streak: %5 day%6")
        .arg(totals.words)
        .arg(totals.wordsReviewed)
        .arg(totals.answers)
        .arg(totals.studyDays)
        .arg(totals.streak)
        .arg(totals.streak == 1 ? "" : "s");
}

// Replaces the view's chart, deleting the old one.
void showChart(QChartView& view, QChart* chart) {
    // setChart releases the old chart without deleting it, so it is held here and deleted once the
    // view shows the new one.
    QChart* old = view.chart();
    view.setChart(chart);
    delete old;
}

} // namespace

StatisticsWindow::StatisticsWindow(app::Frame& frame, memory::Clock clock)
    : frame_(frame), clock_(std::move(clock)) {
    setObjectName("frmStatistics");
    setWindowTitle("Statistics");
    setProperty("helpContext", help::context::statistics);
    setupControls();
    // Called before the first show, so the first paint starts the gathering.
    recount();
    // The window shows the open list: it counts again after every quiz and goes with the list.
    connect(&frame_.session(), &app::ListSession::quizEnded, this, &StatisticsWindow::recount);
    // Closes the MDI subwindow that holds this window, or the widget itself when it has no parent.
    connect(&frame_.session(), &app::ListSession::aboutToClose, this,
            [this] { (parentWidget() ? parentWidget() : this)->close(); });
}

void StatisticsWindow::setupControls() {
    totals_ = new QLabel(this);
    totals_->setObjectName("lblTotals");
    pages_ = new QTabWidget(this);
    pages_->setObjectName("tbsStatistics");
    pages_->addTab(setupScorePage(), "&Score over Time");
    pages_->addTab(setupGrammarPage(), "&Grammar");
    pages_->addTab(setupMemoryPage(), "&Memory");
    auto* save = new QPushButton("Save Chart &As…", this);
    save->setObjectName("cmdSaveChart");
    auto* done = new QPushButton("&Done", this);
    done->setObjectName("cmdDone");
    connect(save, &QPushButton::clicked, this, &StatisticsWindow::chooseChartFile);
    // Done closes the subwindow around this widget, not just the widget inside it.
    connect(done, &QPushButton::clicked, this, [this] { parentWidget()->close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(totals_);
    layout->addWidget(pages_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(done);
    layout->addLayout(buttons);
}

QWidget* StatisticsWindow::setupScorePage() {
    score_ = chartView("chtScore", this);
    return score_;
}

QWidget* StatisticsWindow::setupGrammarPage() {
    auto* page = new QWidget(this);
    grammarTables_ = new QComboBox(page);
    grammarTables_->setObjectName("cboGrammar");
    // The combo's item order matches grammarTables(), so its index also selects figures_->grammar
    // in showGrammarTable.
    for (const GrammarTable& table : grammarTables()) {
        grammarTables_->addItem(qtext(table.title));
    }
    heatMap_ = new GrammarHeatMap(page);
    auto* scroll = new QScrollArea(page);
    scroll->setWidget(heatMap_);
    // The scroll area does not resize the heat map. showGrammarTable sets it to its size hint, and
    // the area scrolls it.
    scroll->setWidgetResizable(false);
    missedTitle_ =
        new QLabel("Click a coloured cell to see the words most often missed there.", page);
    missedTitle_->setObjectName("lblMissed");
    missedTitle_->setWordWrap(true);
    missed_ = new QListWidget(page);
    missed_->setObjectName("lstMissed");
    // Connected after the items are added, so filling the combo does not call showGrammarTable.
    connect(grammarTables_, &QComboBox::currentIndexChanged, this,
            &StatisticsWindow::showGrammarTable);
    connect(heatMap_, &GrammarHeatMap::cellClicked, this, &StatisticsWindow::showMissedWords);

    auto* missedColumn = new QVBoxLayout;
    missedColumn->addWidget(missedTitle_);
    missedColumn->addWidget(missed_, 1);
    auto* body = new QHBoxLayout;
    // The heat map takes three fifths of the width and the missed-words column two fifths.
    body->addWidget(scroll, 3);
    body->addLayout(missedColumn, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grammarTables_);
    layout->addLayout(body, 1);
    return page;
}

QWidget* StatisticsWindow::setupMemoryPage() {
    // Kept as a field because saving from this tab renders the whole page, both charts together.
    memoryPage_ = new QWidget(this);
    bands_ = chartView("chtBands", memoryPage_);
    forecast_ = chartView("chtForecast", memoryPage_);
    auto* layout = new QHBoxLayout(memoryPage_);
    layout->addWidget(bands_, 2);
    layout->addWidget(forecast_, 3);
    return memoryPage_;
}

void StatisticsWindow::recount() {
    // The busy cursor lives from here until showFigures resets it. A recount while already
    // counting replaces it.
    counting_.emplace();
    // Cleared so that the next paint queues a fresh gather.
    countQueued_ = false;
    totals_->setText("Counting…");
    for (QChartView* view : {score_, bands_, forecast_}) {
        view->chart()->setTitle("Counting…");
    }
    applyPalette();
    update();
    // A window that is not painted soon (its frame minimised) counts all the same, so the
    // hourglass never stays.
    QTimer::singleShot(unpaintedCountDelayMs, this, &StatisticsWindow::finishCounting);
}

void StatisticsWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Gathered on the event loop once this paint is flushed: "Counting…" shows first.
    if (counting_ && !countQueued_) {
        countQueued_ = true;
        // A zero-delay timer runs after the event loop has flushed this paint, so "Counting…" is
        // on screen before the slow read.
        QTimer::singleShot(0, this, &StatisticsWindow::finishCounting);
    }
}

void StatisticsWindow::finishCounting() {
    // Unless a reload came first, or the list went while the window was closing.
    if (counting_ && frame_.session().isOpen()) {
        reload();
    }
}

void StatisticsWindow::reload() {
    const app::BusyCursor busy;
    try {
        // The days come from clock_, so a test clock dates the streak, bands and forecast.
        figures_ = gatherFigures(frame_.session().list().database(), memory::Fsrs(),
                                 memory::dayOf(clock_()));
    } catch (const std::exception& error) {
        // A history that cannot be read is reported and shows as no history.
        app::reportListFailure(frame_, this, "Statistics",
                               "The statistics of " + frame_.session().name() +
                                   " could not be read.",
                               QString::fromUtf8(error.what()));
        // The fallback still holds one heat per grammar table, each with a zero tally for every
        // label. That keeps showGrammarTable's index and the heat map's cells in range.
        figures_ = ProgressFigures{};
        figures_->today = memory::dayOf(clock_());
        for (std::size_t table = 0; table < grammarTables().size(); ++table) {
            figures_->grammar.push_back(
                {table, std::vector<store::Tally>(grammarTables()[table].labels.size())});
        }
    }
    // Runs after either branch, so counting always ends and figuresShown is always emitted.
    showFigures();
}

void StatisticsWindow::showFigures() {
    totals_->setText(totalsText(figures_->totals));
    showChart(*score_, scoreChart(*figures_));
    // Hover handlers are connected to the new chart's series each time. The old ones go with the
    // old chart. The cast relies on scoreChart making only line series.
    for (QAbstractSeries* series : score_->chart()->series()) {
        auto* line = static_cast<QLineSeries*>(series);
        connect(line, &QLineSeries::hovered, this,
                [this, line](const QPointF& point, bool entered) {
                    // Leaving a line hides its tip.
                    if (!entered) {
                        QToolTip::hideText();
                        return;
                    }
                    // The series name is the quiz kind, and dayAtChartTime turns the hovered x
                    // value back into a day for scoreTip.
                    QToolTip::showText(QCursor::pos(),
                                       scoreTip(*figures_, line->name(), dayAtChartTime(point.x())),
                                       score_);
                });
    }
    showChart(*bands_, bandsChart(figures_->bands));
    showChart(*forecast_, forecastChart(figures_->forecast));
    // Redraws the heat map of the table already chosen, now with the new figures.
    showGrammarTable(grammarTables_->currentIndex());
    applyPalette();
    // Releases the busy cursor; counting() is false from here on.
    counting_.reset();
    emit figuresShown();
}

void StatisticsWindow::showGrammarTable(int index) {
    // Before the first figures there is nothing to show. An index of -1 means the combo has no
    // selection.
    if (!figures_ || index < 0) {
        return;
    }
    heatMap_->setHeat(figures_->grammar[static_cast<std::size_t>(index)]);
    // Resized by hand, since the scroll area leaves the map's size alone.
    heatMap_->resize(heatMap_->sizeHint());
    missed_->clear();
}

void StatisticsWindow::showMissedWords(const GrammarCell& cell) {
    const app::BusyCursor busy;
    const GrammarTable& table = grammarTables()[cell.table];
    const std::string& label = table.labelAt(cell.row, cell.column);
    missed_->clear();
    missedTitle_->setText(
        QString("Most often missed: %1, %2").arg(qtext(table.kind), qtext(label)));
    // A read that fails partway keeps the words already added.
    try {
        for (const store::MissedWord& word : store::mostMissed(
                 frame_.session().list().database(), table.kind, label, missedWordsShown)) {
            missed_->addItem(QString("%1 (%2)").arg(qtext(word.russian)).arg(word.misses));
        }
    } catch (const std::exception&) {
        // The list shows what could be read.
    }
    // The placeholder also shows when the read failed before any word.
    if (missed_->count() == 0) {
        missed_->addItem("No word was missed here.");
    }
}

void StatisticsWindow::applyPalette() {
    for (QChartView* view : {score_, bands_, forecast_}) {
        // A view may have no chart yet, so it is checked before following the palette.
        if (view->chart()) {
            followPalette(*view->chart(), palette());
        }
    }
    // The heat map paints its own colours from the palette, so it is just repainted.
    heatMap_->update();
}

void StatisticsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // score_ is null until setupControls has run, so palette changes before that are skipped.
    if (event->type() == QEvent::PaletteChange && score_) {
        applyPalette();
    }
}

QWidget* StatisticsWindow::shownChart() const {
    // The cases follow the tab order from setupControls: score, grammar, then memory.
    switch (pages_->currentIndex()) {
    case 0:
        return score_;
    case 1:
        return heatMap_;
    default:
        return memoryPage_;
    }
}

bool StatisticsWindow::saveChart(const QString& path) {
    QWidget* chart = shownChart();
    // The SVG is as large as the widget on screen, and the painter's end() result is the outcome.
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(chart->size());
        svg.setViewBox(chart->rect());
        svg.setTitle(windowTitle());
        QPainter painter;
        if (!painter.begin(&svg)) {
            return false;
        }
        chart->render(&painter);
        return painter.end();
    }
    // Any name without .svg is written as PNG, whatever its extension.
    return chart->grab().save(path, "PNG");
}

void StatisticsWindow::chooseChartFile() {
    const app::ListSession& session = frame_.session();
    // The default name sits beside the list. For a list "Verbs" on the "&Grammar" tab it is "Verbs
    // Grammar.png", with the accelerator '&' removed.
    const QString path = frame_.services().files.chooseImage(
        this, "Save Chart As",
        session.pathBeside(session.name() + " " +
                           pages_->tabText(pages_->currentIndex()).remove('&') + ".png"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    const app::BusyCursor busy;
    if (!saveChart(path)) {
        frame_.services().questions.ask(this, {"Save Chart As",
                                               "The chart could not be written to " + path + ".",
                                               QMessageBox::Warning, QMessageBox::Ok});
    }
}

void StatisticsWindow::showFor(app::Frame& frame, memory::Clock clock) {
    if (!frame.session().isOpen()) {
        return;
    }
    QMdiArea& area = frame.childArea();
    // One window per list: an open one recounts and comes to the front instead of opening a
    // second.
    if (auto* open = app::openChildWindow<StatisticsWindow>(area)) {
        open->recount();
        area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(open->parentWidget()));
        return;
    }
    QMdiSubWindow* child = app::addChildWindow(area, new StatisticsWindow(frame, std::move(clock)));
    const int line = child->fontMetrics().height();
    // Sized in text lines, so a 16-pixel line gives 832 by 544 pixels. It is then fitted into the
    // area after it is shown.
    child->resize(line * 52, line * 34);
    child->show();
    app::fitChildWindow(area, child);
    area.setActiveSubWindow(child);
}

} // namespace lexibor::stats

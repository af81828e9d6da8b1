#include "stats/progress_charts.h"

#include "memory/clock.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPalette>
#include <QValueAxis>

namespace lexibor::stats {
namespace {

const QDate firstDay(1970, 1, 1);

// The axis shows local time: a day is placed at its local noon, so it reads as its own date.
qreal chartTimeOf(std::int64_t day) {
    return static_cast<qreal>(QDateTime(firstDay.addDays(day), QTime(12, 0)).toMSecsSinceEpoch());
}

QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QChart* emptyChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

// A count axis from 0 with ticks on whole numbers only, so that no count is named twice: the step
// is the smallest of 1, 2, 5, 10, 20, 50 ... that needs at most five gaps to pass `highest`.
QValueAxis* countAxis(std::int64_t highest) {
    const std::int64_t top = std::max<std::int64_t>(highest, 1);
    std::int64_t step = 1;
    for (std::int64_t decade = 1; (top + step - 1) / step > 5; decade *= 10) {
        for (const std::int64_t multiple : {1, 2, 5}) {
            step = multiple * decade;
            if ((top + step - 1) / step <= 5) {
                break;
            }
        }
    }
    const std::int64_t gaps = (top + step - 1) / step;
    auto* axis = new QValueAxis;
    axis->setRange(0, static_cast<double>(gaps * step));
    axis->setTickCount(static_cast<int>(gaps) + 1);
    axis->setLabelFormat("%d");
    return axis;
}

// Puts `series` on the chart with the given axes.
void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(series);
    if (chart.axes(Qt::Horizontal).isEmpty()) {
        chart.addAxis(x, Qt::AlignBottom);
        chart.addAxis(y, Qt::AlignLeft);
    }
    series->attachAxis(chart.axes(Qt::Horizontal).first());
    series->attachAxis(chart.axes(Qt::Vertical).first());
}

} // namespace

QChart* scoreChart(const ProgressFigures& figures) {
    QChart* chart = emptyChart("Score over time (percent right by day)");
    std::int64_t first = figures.today;
    std::int64_t last = figures.today;
    for (const KindHistory& kind : figures.kinds) {
        first = std::min(first, kind.days.front().day);
        last = std::max(last, kind.days.back().day);
    }
    // A day's margin on either side, and ticks on whole days only, so no date shows twice: up
    // to five ticks, the span widened to a whole number of days between them.
    const std::int64_t start = first - 1;
    std::int64_t span = last + 1 - start;
    const std::int64_t gaps = std::min<std::int64_t>(span, 4);
    span = (span + gaps - 1) / gaps * gaps;
    auto* days = new QDateTimeAxis;
    days->setFormat("yyyy-MM-dd");
    days->setTickCount(static_cast<int>(gaps) + 1);
    days->setRange(QDateTime(firstDay.addDays(start), QTime(0, 0)),
                   QDateTime(firstDay.addDays(start + span), QTime(0, 0)));
    auto* percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setLabelFormat("%d%%");
    percent->setTickCount(6);
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    for (const KindHistory& kind : figures.kinds) {
        auto* line = new QLineSeries;
        line->setName(qtext(kind.kind));
        line->setPointsVisible(true);
        for (const DayScore& score : kind.days) {
            line->append(chartTimeOf(score.day), percentRight(score.tally).value_or(0));
        }
        attach(*chart, line, days, percent);
    }
    return chart;
}

std::int64_t dayAtChartTime(qreal time) {
    return firstDay.daysTo(QDateTime::fromMSecsSinceEpoch(std::llround(time)).date());
}

QString scoreTip(const ProgressFigures& figures, const QString& kind, std::int64_t day) {
    for (const KindHistory& history : figures.kinds) {
        if (qtext(history.kind) != kind) {
            continue;
        }
        for (const DayScore& score : history.days) {
            if (score.day == day) {
                return QString("%1, %2: %3% right of %4 question%5")
                    .arg(kind, qtext(memory::dayText(day)))
                    .arg(percentRight(score.tally).value_or(0))
                    .arg(score.tally.answers)
                    .arg(score.tally.answers == 1 ? "" : "s");
            }
        }
    }
    return {};
}

QChart* bandsChart(const memory::RecallBands& bands) {
    QChart* chart = emptyChart("Words by memory");
    auto* set = new QBarSet("Words");
    *set << static_cast<double>(bands.known) << static_cast<double>(bands.fading)
         << static_cast<double>(bands.due) << static_cast<double>(bands.fresh);
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    auto* names = new QBarCategoryAxis;
    names->append({"Known", "Fading", "Due", "New"});
    // A name lying flat is cut to its bar's width; standing upright it has the axis's height.
    names->setLabelsAngle(-90);
    attach(*chart, series, names,
           countAxis(std::max({bands.known, bands.fading, bands.due, bands.fresh})));
    chart->legend()->hide();
    return chart;
}

QChart* forecastChart(const std::vector<store::DueOnDay>& forecast) {
    QChart* chart = emptyChart(QString("Reviews due in the next %1 days").arg(forecast.size()));
    auto* set = new QBarSet("Reviews due");
    // The bars stand at 0, 1, 2 ...; every fifth day is named under its bar, with the room of five
    // bars for its date, which a label of one narrow bar would not have.
    auto* days = new QCategoryAxis;
    days->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    days->setRange(-0.5, static_cast<double>(forecast.size()) - 0.5);
    std::int64_t highest = 0;
    for (const store::DueOnDay& due : forecast) {
        *set << static_cast<double>(due.words);
        // Month and day are enough for the next weeks.
        const std::int64_t offset = due.day - forecast.front().day;
        if (offset % 5 == 0) {
            days->append(qtext(memory::dayText(due.day)).mid(5), static_cast<double>(offset));
        }
        highest = std::max(highest, due.words);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.8);
    attach(*chart, series, days, countAxis(highest));
    chart->legend()->hide();
    return chart;
}

void followPalette(QChart& chart, const QPalette& palette) {
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    chart.setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.setBackgroundBrush(palette.color(QPalette::Base));
    chart.setTitleBrush(palette.color(QPalette::Text));
    chart.legend()->setLabelColor(palette.color(QPalette::Text));
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsColor(palette.color(QPalette::Text));
        axis->setLinePenColor(palette.color(QPalette::Mid));
        axis->setGridLineColor(palette.color(QPalette::Midlight));
    }
}

} // namespace lexibor::stats

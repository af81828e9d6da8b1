#pragma once

// The charts of the statistics window, made from the gathered figures: the score of each quiz kind
// by day, the recall bands and the forecast of due reviews. Each chart follows a palette, so it
// reads on light and dark desktops alike.

#include "stats/progress_figures.h"

#include <QString>

class QChart;
class QPalette;

namespace lexibor::stats {

// One line per quiz kind: the percent right on each day it was answered, with the number of
// questions in the point's tool tip (see scoreTip).
QChart* scoreChart(const ProgressFigures& figures);
// The day (UTC, counted from 1970-01-01) of a point on the score chart's time axis.
std::int64_t dayAtChartTime(qreal time);
// "Noun, 2024-10-03: 25% right of 4 questions" for the point of a day, or empty text when the kind
// was not answered that day.
QString scoreTip(const ProgressFigures& figures, const QString& kind, std::int64_t day);

// Words known, fading, due and new, as bars.
QChart* bandsChart(const memory::RecallBands& bands);
// Reviews due on each of the next days, as bars.
QChart* forecastChart(const std::vector<store::DueOnDay>& forecast);

// Colours the chart's background, titles, axes and grid from the palette; the lines keep colours
// that read on either.
void followPalette(QChart& chart, const QPalette& palette);

} // namespace lexibor::stats

#pragma once

// A grammar table painted as a heat map: one square per cell, coloured from red (never right)
// through yellow to green (always right) and labelled with its percentage and number of answers;
// cells nothing asks, or nobody answered, stay in the window's colour. Clicking an answered cell
// selects it. Sizes follow the font, so the map reads at any scale.

#include "stats/progress_figures.h"

#include <QWidget>

#include <optional>

namespace lexibor::stats {

class GrammarHeatMap : public QWidget {
    Q_OBJECT

  public:
    explicit GrammarHeatMap(QWidget* parent = nullptr);

    void setHeat(const GrammarHeat& heat);
    const std::optional<GrammarCell>& selectedCell() const { return selected_; }
    // The cell at a point of the widget, if any, and where a cell is drawn.
    std::optional<GrammarCell> cellAt(const QPoint& point) const;
    QRect cellRect(std::size_t row, std::size_t column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    void cellClicked(const lexibor::stats::GrammarCell& cell);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int headerWidth() const;
    int cellWidth() const;
    int cellHeight() const;
    void paintCell(QPainter& painter, std::size_t row, std::size_t column) const;

    std::optional<GrammarHeat> heat_;
    std::optional<GrammarCell> selected_;
};

// The colour of an accuracy from 0 (red) through 0.5 (yellow) to 1 (green).
QColor heatColour(double accuracy);

} // namespace lexibor::stats

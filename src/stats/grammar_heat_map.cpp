/*
 * Paints one GrammarHeat as a grid and turns clicks into cells. setHeat stores the figures, clears
 * the selection and asks for a new size and repaint. Every size is worked out again from the
 * current font on each call, so headers, cells, hit tests and the size hint always agree.
 * paintEvent draws the column names, then each row's name and its cells. A mouse press finds the
 * cell under the point and selects it only if it has answers.
 */
#include "stats/grammar_heat_map.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lexibor::stats {
namespace {

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QColor heatColour(double accuracy) {
    // Hue 0 (red) to 120 (green), softened so the black or white figures stay readable.
    const double clamped = std::clamp(accuracy, 0.0, 1.0);
    // fromHsvF takes the hue as a fraction of the full circle. An accuracy of 0.5 gives 0.5 / 3 ≈
    // 0.167, which is 60° (yellow), and 1 gives 1/3, which is 120° (green).
    return QColor::fromHsvF(static_cast<float>(clamped / 3.0), 0.55f, 0.92f);
}

GrammarHeatMap::GrammarHeatMap(QWidget* parent) : QWidget(parent) {
    setObjectName("picGrammar");
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void GrammarHeatMap::setHeat(const GrammarHeat& heat) {
    // The old selection may name a cell of a different table, and the new layout changes the size
    // hint.
    heat_ = heat;
    selected_.reset();
    updateGeometry();
    update();
}

int GrammarHeatMap::headerWidth() const {
    int widest = 0;
    if (heat_) {
        for (const std::string& row : heat_->layout().rows) {
            widest = std::max(widest, fontMetrics().horizontalAdvance(qtext(row)));
        }
    }
    // The widest row name, plus one line height of padding.
    return widest + fontMetrics().height();
}

int GrammarHeatMap::cellWidth() const {
    // Every cell is at least as wide as the widest figure it may show, up to a four-digit number
    // of answers.
    int widest = fontMetrics().horizontalAdvance("100% of 9999");
    if (heat_) {
        for (const std::string& column : heat_->layout().columns) {
            widest = std::max(widest, fontMetrics().horizontalAdvance(qtext(column)));
        }
    }
    return widest + fontMetrics().height();
}

int GrammarHeatMap::cellHeight() const {
    return fontMetrics().height() * 2;
}

QRect GrammarHeatMap::cellRect(std::size_t row, std::size_t column) const {
    // Row 0 starts one cell height down, below the band for the column names. With a cell height
    // of 32, row 2 starts at 32 + 2 × 32 = 96.
    return {headerWidth() + static_cast<int>(column) * cellWidth(),
            cellHeight() + static_cast<int>(row) * cellHeight(), cellWidth(), cellHeight()};
}

QSize GrammarHeatMap::sizeHint() const {
    if (!heat_) {
        // With no heat yet, room for three by four empty cells.
        return {cellWidth() * 3, cellHeight() * 4};
    }
    const GrammarTable& layout = heat_->layout();
    // The extra pixel leaves room for the right and bottom border lines drawn by drawRect.
    return {headerWidth() + static_cast<int>(layout.columns.size()) * cellWidth() + 1,
            cellHeight() * (static_cast<int>(layout.rows.size()) + 1) + 1};
}

std::optional<GrammarCell> GrammarHeatMap::cellAt(const QPoint& point) const {
    if (!heat_) {
        return std::nullopt;
    }
    const GrammarTable& layout = heat_->layout();
    for (std::size_t row = 0; row < layout.rows.size(); ++row) {
        for (std::size_t column = 0; column < layout.columns.size(); ++column) {
            // Points over the headers match no cell and give nullopt.
            if (cellRect(row, column).contains(point)) {
                return GrammarCell{heat_->table, row, column};
            }
        }
    }
    return std::nullopt;
}

void GrammarHeatMap::paintCell(QPainter& painter, std::size_t row, std::size_t column) const {
    const QRect rect = cellRect(row, column);
    const store::Tally& tally = heat_->at(row, column);
    const bool asked = !heat_->layout().labelAt(row, column).empty();
    if (tally.answers > 0) {
        const double accuracy =
            static_cast<double>(tally.right) / static_cast<double>(tally.answers);
        painter.fillRect(rect, heatColour(accuracy));
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignCenter,
                         QString("%1% of %2").arg(*percentRight(tally)).arg(tally.answers));
    } else {
        // Asked but unanswered cells get the base colour and a dash. Cells nothing asks blend into
        // the window and stay blank.
        painter.fillRect(rect, palette().color(asked ? QPalette::Base : QPalette::Window));
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect, Qt::AlignCenter, asked ? "–" : "");
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect);
    if (selected_ == GrammarCell{heat_->table, row, column}) {
        // The selection is drawn one pixel inside the grid line, with a 3-pixel pen.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
    }
}

void GrammarHeatMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole widget is cleared first, so an empty map shows only the window colour.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!heat_) {
        return;
    }
    const GrammarTable& layout = heat_->layout();
    painter.setPen(palette().color(QPalette::WindowText));
    for (std::size_t column = 0; column < layout.columns.size(); ++column) {
        const QRect cell = cellRect(0, column);
        // Column names go in the band above row 0.
        painter.drawText(QRect(cell.left(), 0, cell.width(), cellHeight()), Qt::AlignCenter,
                         qtext(layout.columns[column]));
    }
    for (std::size_t row = 0; row < layout.rows.size(); ++row) {
        const QRect cell = cellRect(row, 0);
        painter.setPen(palette().color(QPalette::WindowText));
        // Row names are right-aligned, ending half a line height before the first cell.
        painter.drawText(
            QRect(0, cell.top(), headerWidth() - fontMetrics().height() / 2, cellHeight()),
            Qt::AlignRight | Qt::AlignVCenter, qtext(layout.rows[row]));
        for (std::size_t column = 0; column < layout.columns.size(); ++column) {
            paintCell(painter, row, column);
        }
    }
}

void GrammarHeatMap::mousePressEvent(QMouseEvent* event) {
    const auto cell = cellAt(event->position().toPoint());
    // cellAt returns nothing when there is no heat, so heat_ is only read once a cell was found. A
    // click on an unanswered cell leaves the previous selection as it was.
    if (!cell || heat_->at(cell->row, cell->column).answers == 0) {
        return;
    }
    selected_ = cell;
    update();
    emit cellClicked(*cell);
}

} // namespace lexibor::stats

/*
 * Shows the open list's quiz history in a child window of the frame, as two read-only grids backed
 * by LogTableModel: one row per quiz result and one row per missed question. reload reads both
 * tables from the session's list database and replaces each model's rows whole. reset clears the
 * log, marks the session changed and reloads. showFor re-reads a window that is already open
 * instead of adding a second one. unloadFrom and Done close the sub-window holding the widget, and
 * the height hint gives the grids their 2 : 3 share of room for ten missed words.
 */
#include "quiz/windows/results_window.h"

#include "app/busy_cursor.h"
#include "app/failure_message.h"
#include "app/frame.h"
#include "app/list_session.h"
#include "app/utf8.h"
#include "help/manual.h"
#include "quiz/quiz_log.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace lexibor::quiz {

using app::qtext;

// Rows of text under column titles, read only.
class LogTableModel : public QAbstractTableModel {
  public:
    // The titles fix the column count; a row with fewer texts shows its missing cells empty.
    LogTableModel(QStringList titles, QObject* parent)
        : QAbstractTableModel(parent), titles_(std::move(titles)) {}

    // Every row is replaced inside one model reset, so attached views drop their selection and
    // read everything again.
    void setRows(std::vector<QStringList> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    // A flat table: only the invisible root has rows, so views never look for children.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(titles_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) {
            return {};
        }
        // value() gives an empty string for a column past the row's end instead of reading outside
        // the list.
        return rows_[static_cast<std::size_t>(index.row())].value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role == Qt::DisplayRole && orientation == Qt::Horizontal) {
            return titles_.value(section);
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }

  private:
    QStringList titles_;
    std::vector<QStringList> rows_;
};

namespace {

// One row per stored result, in the order readResults gives, matching the three titles of the
// results grid.
std::vector<QStringList> resultRows(const store::Database& database) {
    std::vector<QStringList> rows;
    for (const QuizResult& result : readResults(database)) {
        rows.push_back({qtext(result.quizType), QString::number(result.quizNumber),
                        QString::number(result.percent)});
    }
    return rows;
}

// One row per missed question, matching the four titles of the miss grid.
std::vector<QStringList> missRows(const store::Database& database) {
    std::vector<QStringList> rows;
    for (const MissedQuestion& miss : readMisses(database)) {
        rows.push_back(
            {qtext(miss.quizType), qtext(miss.question), qtext(miss.response), qtext(miss.answer)});
    }
    return rows;
}

// Moves a child window that the frame placed partly outside its area back inside it.
// The height of a grid that shows this many rows below its header.
int heightForRows(const QTableView& view, int rows) {
    // The header, then the rows at the default row height, then the frame above and below. A
    // 24-pixel header, 30-pixel rows and a 1-pixel frame give 24 + 3 × 30 + 2 = 116 for three
    // rows.
    return view.horizontalHeader()->sizeHint().height() +
           rows * view.verticalHeader()->defaultSectionSize() + 2 * view.frameWidth();
}

constexpr int leastRows = 3;
constexpr int shownMisses = 10;
// The two grids share the window's height 2 : 3.
constexpr int resultsShare = 2;
constexpr int missesShare = 3;

} // namespace

ResultsWindow::ResultsWindow(app::Frame& frame) : frame_(frame) {
    setObjectName("frmFeedback");
    setWindowTitle("Feedback");
    setProperty("helpContext", help::context::results);
    setupControls();
    reload();
}

// The models come before the grids that show them. missGrid_ and resetButton_ are kept for
// sizeHint and reload, which the constructor calls right after this.
void ResultsWindow::setupControls() {
    results_ = new LogTableModel({"Quiz Type", "Quiz Number", "Percent Correct"}, this);
    misses_ = new LogTableModel({"Quiz Type", "Question", "Your Response", "Correct Answer"}, this);
    auto* done = new QPushButton("&Done", this);
    done->setObjectName("cmdDone0");
    resetButton_ = new QPushButton("&Reset", this);
    resetButton_->setObjectName("cmdDone1");
    resetButton_->setToolTip("Clears the Test Log");
    // The widget sits in an MDI sub-window, so closing means closing that parent.
    connect(done, &QPushButton::clicked, this, [this] { parentWidget()->close(); });
    connect(resetButton_, &QPushButton::clicked, this, &ResultsWindow::reset);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Overall Quiz Results", this));
    // The stretch factors share any height beyond the grids' minimums 2 : 3.
    layout->addWidget(grid("dbgTest", results_), resultsShare);
    layout->addWidget(new QLabel("Words which were Missed:", this));
    missGrid_ = grid("dbgFeed", misses_);
    layout->addWidget(missGrid_, missesShare);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(done);
    buttons->addWidget(resetButton_);
    layout->addLayout(buttons);
}

QTableView* ResultsWindow::grid(const QString& name, LogTableModel* model) {
    auto* view = new QTableView(this);
    view->setObjectName(name);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Each grid gets its own starting column width; columns can then be dragged, and the last one
    // stretches to fill.
    view->horizontalHeader()->setDefaultSectionSize(name == "dbgTest" ? 160 : 140);
    // The model must already be set, since the header's size hint depends on its titles.
    view->setMinimumHeight(heightForRows(*view, leastRows));
    return view;
}

QSize ResultsWindow::sizeHint() const {
    // Both grids at their least height make the least window; beyond it they grow by their shares.
    const int gridsHeight =
        heightForRows(*missGrid_, shownMisses) * (resultsShare + missesShare) / missesShare;
    // The least window already counts both grids at their least; the miss grid's minimum is taken
    // twice, as for two grids of equal least height.
    const int leastGridsHeight = 2 * missGrid_->minimumHeight();
    // If ten rows need 326 pixels, the grids get 326 × 5 / 3 = 543, of which the miss grid's 3/5
    // share is the 326. The window's least height, minus the grids at their least, plus 543 gives
    // the hint.
    return {620, minimumSizeHint().height() - leastGridsHeight + gridsHeight};
}

// If a read fails part-way, both grids are emptied, so neither is left half filled from an old
// read.
void ResultsWindow::reload() {
    const app::BusyCursor busy;
    const store::Database& database = frame_.session().list().database();
    try {
        results_->setRows(resultRows(database));
        misses_->setRows(missRows(database));
    } catch (const std::exception&) {
        // A history that cannot be read is shown empty.
        results_->setRows({});
        misses_->setRows({});
    }
    // Reset follows the results only: missed words without any result still leave it disabled.
    resetButton_->setEnabled(results_->rowCount() > 0);
}

void ResultsWindow::reset() {
    const app::BusyCursor busy;
    try {
        clearQuizLog(frame_.session().list().database());
        // The session is marked changed only after the log was cleared without throwing.
        frame_.session().markChanged();
    } catch (const std::exception& error) {
        // Whatever could not be cleared is still listed after the reload.
        app::reportListFailure(frame_, this, windowTitle(),
                               "The results of " + frame_.session().name() +
                                   " could not be cleared.",
                               QString::fromUtf8(error.what()));
    }
    // Reloading whether or not clearing failed makes the grids and Reset match what is really
    // stored.
    reload();
}

void ResultsWindow::showFor(app::Frame& frame) {
    // Without an open list, nothing is shown and nothing is said.
    if (!frame.session().isOpen()) {
        return;
    }
    QMdiArea& area = frame.childArea();
    // An open window is re-read and brought to the front instead of opening a second one.
    if (auto* open = app::openChildWindow<ResultsWindow>(area)) {
        open->reload();
        area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(open->parentWidget()));
        return;
    }
    QMdiSubWindow* child = app::addChildWindow(area, new ResultsWindow(frame));
    // The child is sized to its hint before it is shown, then fitted into the area and made
    // active.
    child->resize(child->sizeHint());
    child->show();
    app::fitChildWindow(area, child);
    area.setActiveSubWindow(child);
}

void ResultsWindow::unloadFrom(app::Frame& frame) {
    // Closes the holding sub-window, as Done does.
    if (auto* results = app::openChildWindow<ResultsWindow>(frame.childArea())) {
        results->parentWidget()->close();
    }
}

} // namespace lexibor::quiz

#pragma once

// frmFeedback: the quiz history of the open list in two grids, the results of every quiz and the
// questions that were missed, with Reset to clear the history. A child window of the main window.

#include <QWidget>

class QPushButton;
class QTableView;

namespace lexibor::app {
class Frame;
}

namespace lexibor::quiz {

class LogTableModel;

class ResultsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ResultsWindow(app::Frame& frame);

    // Shows the results of the open list, re-reading them in an open window.
    static void showFor(app::Frame& frame);
    // Closes the results window, if it is open.
    static void unloadFrom(app::Frame& frame);

    // Reads both tables again; Reset is enabled only while there are results.
    void reload();

    // Wide enough for the columns and tall enough for ten missed words.
    QSize sizeHint() const override;

  private:
    void setupControls();
    QTableView* grid(const QString& name, LogTableModel* model);
    void reset();

    app::Frame& frame_;
    LogTableModel* results_ = nullptr;
    LogTableModel* misses_ = nullptr;
    QTableView* missGrid_ = nullptr;
    QPushButton* resetButton_ = nullptr;
};

} // namespace lexibor::quiz

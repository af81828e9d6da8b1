#pragma once

// The small modal window that shows a list being built or merged, with a progress bar.

#include "store/list_file.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;

namespace lexibor::app {

class ProgressWindow : public QDialog {
    Q_OBJECT

  public:
    enum class Work { Build, Merge };

    ProgressWindow(Work work, QWidget* parent);

    // Shows the window, runs the work with a progress callback that moves the bar, and closes.
    // Exceptions of the work pass through after the window has closed.
    static void run(Work work, QWidget* parent,
                    const std::function<void(const store::Progress&)>& task);

    void report(int value, int maximum);

  private:
    QLabel* label_;
    QProgressBar* bar_;
};

} // namespace lexibor::app

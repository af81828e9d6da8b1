#pragma once

// The small modal window that shows a list being built or merged, or words being imported, with a
// progress bar. An import can be cancelled from it.

#include "store/list_file.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace lexibor::app {

class ProgressWindow : public QDialog {
    Q_OBJECT

  public:
    enum class Work { Build, Merge, Import };
    // Whether the learner asked to stop; the work asks between its steps.
    using Cancelled = std::function<bool()>;

    ProgressWindow(Work work, QWidget* parent);

    // Shows the window, runs the work with a progress callback that moves the bar, and closes.
    // Exceptions of the work pass through after the window has closed.
    static void run(Work work, QWidget* parent,
                    const std::function<void(const store::Progress&)>& task);
    // The same with a Cancel button (and Escape) that the work learns of through `cancelled`.
    static void
    runCancellable(Work work, QWidget* parent,
                   const std::function<void(const store::Progress&, const Cancelled&)>& task);

    void report(int value, int maximum);
    bool cancelRequested() const { return cancelRequested_; }

  protected:
    // Escape and the close button cancel a work that can be cancelled; the window itself closes
    // only when the work is done.
    void reject() override;

  private:
    void requestCancel();

    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* cancel_ = nullptr;
    bool cancelRequested_ = false;
};

} // namespace lexibor::app

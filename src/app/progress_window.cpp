/*
 * Builds a modal progress dialog whose title, label and help context depend on the kind of work,
 * and runs a caller's task synchronously while the dialog is shown. runCancellable sets the
 * pointer, shows the window and lets it paint. It then hands the task two callbacks: one feeds
 * report, which moves the bar, and one reads cancelRequested. Only an import window gets a Cancel
 * button. Escape and the close button go through reject to the same requestCancel, so the window
 * closes only when the task returns and the stack-held window is destroyed.
 */
#include "app/progress_window.h"

#include "help/manual.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace lexibor::app {
namespace {

struct WorkTexts {
    const char* title;
    const char* label;
    int helpContext;
};

// Build and Merge return their own texts; Import breaks out to the shared return below, which also
// answers any value outside the enum.
WorkTexts textsOf(ProgressWindow::Work work) {
    switch (work) {
    case ProgressWindow::Work::Build:
        return {"Creating a Vocabulary List",
                "Please wait while your Vocabulary List is being built.",
                help::context::buildingList};
    case ProgressWindow::Work::Merge:
        return {"Merging Vocabulary Lists", "Please wait while merging the Vocabulary Lists.",
                help::context::mergingLists};
    case ProgressWindow::Work::Import:
        break;
    }
    return {"Importing Words", "Please wait while the words are being imported.",
            help::context::importingWords};
}

} // namespace

ProgressWindow::ProgressWindow(Work work, QWidget* parent)
    : QDialog(parent), label_(new QLabel(this)), bar_(new QProgressBar(this)) {
    setObjectName("frmCreate");
    setModal(true);
    const WorkTexts texts = textsOf(work);
    setWindowTitle(texts.title);
    label_->setObjectName("Label1");
    label_->setText(texts.label);
    bar_->setObjectName("ProgressBar1");
    bar_->setTextVisible(false);
    // Kept as a dynamic property on the dialog rather than a member, so any code holding the
    // widget can read it through QObject::property.
    setProperty("helpContext", texts.helpContext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    // For Build and Merge, cancel_ stays null; report and reject test that null to tell a
    // cancellable work apart.
    if (work == Work::Import) {
        cancel_ = new QPushButton("Cancel", this);
        cancel_->setObjectName("cmdCancel");
        connect(cancel_, &QPushButton::clicked, this, &ProgressWindow::requestCancel);
        layout->addWidget(cancel_, 0, Qt::AlignRight);
    }
    setFixedWidth(420);
}

// Positions are compared on a 200-step scale, in 64-bit arithmetic with the divisor clamped to at
// least 1. With maximum 1000, values 0 to 4 all give step 0 and 5 gives step 1, so events are
// pumped about every fifth call; a changed maximum always counts as a move.
void ProgressWindow::report(int value, int maximum) {
    // Repainting costs far more than a merged word: redraw only when the bar visibly moves.
    const bool moved =
        maximum != bar_->maximum() ||
        value * 200LL / std::max(1, maximum) != bar_->value() * 200LL / std::max(1, maximum);
    bar_->setMaximum(maximum);
    bar_->setValue(value);
    if (moved) {
        // A work that can be cancelled takes the clicks on its Cancel button; the window is
        // modal, so no other window receives any.
        QApplication::processEvents(cancel_ ? QEventLoop::AllEvents
                                            : QEventLoop::ExcludeUserInputEvents);
    }
}

// QDialog::reject is not called, so Escape never hides the window; without a Cancel button the key
// does nothing.
void ProgressWindow::reject() {
    if (cancel_) {
        requestCancel();
    }
}

// Callers call this only when cancel_ exists. Disabling the button stops repeat clicks; the work
// sees the flag only at its next cancelled check.
void ProgressWindow::requestCancel() {
    cancelRequested_ = true;
    cancel_->setEnabled(false);
}

// The task is captured by reference, which holds because runCancellable returns before this call
// does.
void ProgressWindow::run(Work work, QWidget* parent,
                         const std::function<void(const store::Progress&)>& task) {
    runCancellable(work, parent,
                   [&task](const store::Progress& progress, const Cancelled&) { task(progress); });
}

void ProgressWindow::runCancellable(
    Work work, QWidget* parent,
    const std::function<void(const store::Progress&, const Cancelled&)>& task) {
    // The hourglass, but the plain pointer over a window whose Cancel button is there to click.
    QApplication::setOverrideCursor(work == Work::Import ? Qt::ArrowCursor : Qt::WaitCursor);
    // Restores the pointer on every exit, including an exception thrown by the task.
    const auto restorePointer = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ProgressWindow window(work, parent);
    window.show();
    // Lets the freshly shown window paint before the task blocks the thread, without admitting
    // user input.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    task([&window](int value, int maximum) { window.report(value, maximum); },
         [&window] { return window.cancelRequested(); });
}

} // namespace lexibor::app

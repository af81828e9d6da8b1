#include "app/progress_window.h"

#include "app/busy_cursor.h"
#include "help/manual.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace lexibor::app {

ProgressWindow::ProgressWindow(Work work, QWidget* parent)
    : QDialog(parent), label_(new QLabel(this)), bar_(new QProgressBar(this)) {
    setObjectName("frmCreate");
    setModal(true);
    const bool building = work == Work::Build;
    setWindowTitle(building ? "Creating a Vocabulary List" : "Merging Vocabulary Lists");
    label_->setObjectName("Label1");
    label_->setText(building ? "Please wait while your Vocabulary List is being built."
                             : "Please wait while merging the Vocabulary Lists.");
    bar_->setObjectName("ProgressBar1");
    bar_->setTextVisible(false);
    setProperty("helpContext",
                building ? help::context::buildingList : help::context::mergingLists);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    setFixedWidth(420);
}

void ProgressWindow::report(int value, int maximum) {
    // Repainting costs far more than a merged word: redraw only when the bar visibly moves.
    const bool moved =
        maximum != bar_->maximum() ||
        value * 200LL / std::max(1, maximum) != bar_->value() * 200LL / std::max(1, maximum);
    bar_->setMaximum(maximum);
    bar_->setValue(value);
    if (moved) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void ProgressWindow::run(Work work, QWidget* parent,
                         const std::function<void(const store::Progress&)>& task) {
    const BusyCursor busy;
    ProgressWindow window(work, parent);
    window.show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    task([&window](int value, int maximum) { window.report(value, maximum); });
}

} // namespace lexibor::app

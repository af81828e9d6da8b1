#include "entry/tab_pages.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace lexibor::entry {

TabPages::TabPages(const QString& stripName, QWidget* parent)
    : QWidget(parent), strip_(new QTabBar(this)), pages_(new QStackedWidget(this)) {
    strip_->setObjectName(stripName);
    strip_->setDrawBase(true);
    strip_->setExpanding(false);
    // Every tab shows its whole caption: the strip sets the least width of the pages.
    strip_->setUsesScrollButtons(false);
    strip_->setElideMode(Qt::ElideNone);
    // The strip takes no letters, so it takes no focus either: a window opens with the focus in
    // its first box, and the tabs are chosen by their access keys, Ctrl+Tab or the mouse.
    strip_->setFocusPolicy(Qt::NoFocus);
    pages_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip_);
    layout->addWidget(pages_);
    connect(strip_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    // A shortcut, so that the key is taken before the MDI area uses it to switch windows.
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), parent);
    nextTab->setContext(Qt::WidgetWithChildrenShortcut);
    connect(nextTab, &QShortcut::activated, this, &TabPages::selectNext);
}

void TabPages::addPage(const QString& caption, const QString& key, QWidget* page) {
    const int index = strip_->addTab(caption);
    strip_->setTabData(index, key);
    pages_->addWidget(page);
}

int TabPages::current() const {
    return strip_->currentIndex();
}

void TabPages::select(int index) {
    strip_->setCurrentIndex(index);
}

void TabPages::selectNext() {
    if (isAvailable() && strip_->count() > 0) {
        select((current() + 1) % strip_->count());
    }
}

void TabPages::setCaption(int index, const QString& caption) {
    strip_->setTabText(index, caption);
}

void TabPages::setAvailable(bool available) {
    strip_->setEnabled(available);
}

bool TabPages::isAvailable() const {
    return strip_->isEnabledTo(this);
}

} // namespace lexibor::entry

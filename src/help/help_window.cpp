/*
 * Builds the single help window around a QTextBrowser that follows the manual's links, with a
 * toolbar for back, forward and contents, and a title naming the page shown. showTopic keeps the
 * one instance in a static guarded pointer, moves it to each new owner and brings it to the front
 * at the topic's page.
 */
#include "help/help_window.h"

#include <QAction>
#include <QIcon>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace lexibor::help {
namespace {

const QString helpTitle = QStringLiteral("Lexibor Help");

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName("frmHelp");
    setWindowTitle(helpTitle);
    manualPages(); // registers the manual's resources before the first page is asked for
    setWindowIcon(help::programIcon());
    browser_->setObjectName("txtHelp");
    browser_->setOpenLinks(true);
    // Each page change retitles the window from the new page's document title.
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::showPageTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The toolbar goes in after the layout exists and before the browser, so it sits above the
    // page.
    setupToolBar();
    layout->addWidget(browser_);
    resize(680, 560);
}

void HelpWindow::setupToolBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName("tbHelp");
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = bar->addAction(
        QIcon::fromTheme("go-previous", style()->standardIcon(QStyle::SP_ArrowBack)), "&Back");
    back->setObjectName("cmdBack");
    back->setShortcut(QKeySequence::Back);
    // Back and Forward start disabled and follow the browser's history signals from then on.
    back->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = bar->addAction(
        QIcon::fromTheme("go-next", style()->standardIcon(QStyle::SP_ArrowForward)), "&Forward");
    forward->setObjectName("cmdForward");
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    QAction* contents = bar->addAction(
        QIcon::fromTheme("go-home", style()->standardIcon(QStyle::SP_DirHomeIcon)), "&Contents");
    contents->setObjectName("cmdContents");
    connect(contents, &QAction::triggered, this, [this] { openTopic(contentsTopic); });
    // The layout is the QVBoxLayout the constructor set on this window.
    layout()->addWidget(bar);
}

void HelpWindow::showPageTitle() {
    const QString page = browser_->documentTitle();
    // A page titled "Nouns" gives "Lexibor Help - Nouns"; a page with no title leaves the bare
    // program title.
    setWindowTitle(page.isEmpty() ? helpTitle : helpTitle + " - " + page);
}

void HelpWindow::openTopic(const QString& topic) {
    browser_->setSource(topicUrl(topic));
}

HelpWindow* HelpWindow::showTopic(QWidget* owner, const QString& topic) {
    // The guarded pointer turns null once the window closes and deletes itself, so the next call
    // builds a new one.
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
    } else if (owner != window && window->parentWidget() != owner) {
        window->setParent(owner, window->windowFlags());
    }
    window->openTopic(topic);
    // show() is needed on each call: a window moved to another parent by setParent is hidden.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace lexibor::help

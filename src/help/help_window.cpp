#include "help/help_window.h"

#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lexibor::help {

QString topicForContext(int helpContext) {
    return "topic" + QString::number(helpContext);
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName("frmHelp");
    setWindowTitle("Lexibor Help");
    browser_->setObjectName("txtHelp");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 520);
}

void HelpWindow::openTopic(const QString&) {
    browser_->setHtml("<h1>Lexibor Help</h1><p>The user manual is being written; its topics "
                      "will appear on this contents page.</p>");
}

HelpWindow* HelpWindow::showTopic(QWidget* owner, const QString& topic) {
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->openTopic(topic);
    window->show();
    window->raise();
    return window;
}

} // namespace lexibor::help

#pragma once

// The help window: the user manual, shipped with the program, shown at a topic, with back,
// forward and contents.

#include "help/manual.h"

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace lexibor::help {

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the one help window at the topic, creating it on first use. The window belongs to the
    // owner, so that a modal owner does not block it.
    static HelpWindow* showTopic(QWidget* owner, const QString& topic);

    void openTopic(const QString& topic);
    QTextBrowser* browser() const { return browser_; }

  private:
    void setupToolBar();
    void showPageTitle();

    QTextBrowser* browser_;
};

} // namespace lexibor::help

#pragma once

// The help window: the user manual, shipped with the program, shown at a topic.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace lexibor::help {

inline const QString contentsTopic = QStringLiteral("contents");

// The topic of a help context number (140 → "topic140").
QString topicForContext(int helpContext);

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the one help window at the topic, creating it on first use.
    static HelpWindow* showTopic(QWidget* owner, const QString& topic);

    void openTopic(const QString& topic);
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

} // namespace lexibor::help

#pragma once

#include <QObject>

namespace lexibor::app {

// Makes Shift+F10 open the context menu of the widget with the keyboard focus, as the Menu key
// does, for keyboards without that key. Installed once on the application.
class ContextMenuKey : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace lexibor::app

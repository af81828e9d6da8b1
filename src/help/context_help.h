#pragma once

// F1 anywhere in the program opens the manual at the topic of the window it was pressed in: the
// help context number of the window (or of the control's nearest enclosing widget that has one)
// and, in the frame itself, that of the active child window; the contents page when there is none.
// F1 is taken before the shortcuts see it, so the Contents command may show F1 as its key while
// its menu entry still opens the contents page.

#include <QObject>

class QMdiArea;
class QWidget;

namespace lexibor::help {

// The "helpContext" property of the widget or of the nearest widget it lies in, up to its window;
// 0 when none has one.
int helpContextOf(const QWidget* widget);

class ContextHelp : public QObject {
    Q_OBJECT

  public:
    // Watches the keys of the whole application while the frame's MDI area exists.
    explicit ContextHelp(QMdiArea* area);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int contextFor(const QWidget* focus) const;

    QMdiArea* area_;
};

} // namespace lexibor::help

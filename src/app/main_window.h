#pragma once

#include <QMainWindow>

class QMdiArea;

namespace lexibor::app {

// The frame of the program: a multiple-document area that holds every child window.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdiArea_; }

  private:
    QMdiArea* mdiArea_;
};

} // namespace lexibor::app

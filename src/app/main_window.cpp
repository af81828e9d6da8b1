#include "app/main_window.h"

#include <QMdiArea>

namespace lexibor::app {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this)) {
    setObjectName("frmLexibor");
    setWindowTitle("Lexibor's Vocabulary Builder");
    mdiArea_->setObjectName("mdiArea");
    setCentralWidget(mdiArea_);
    resize(900, 650);
}

} // namespace lexibor::app

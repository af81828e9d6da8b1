// Starts as the lexibor program does, shows the main window and quits once it is on screen.

#include "app/application.h"
#include "app/main_window.h"
#include "app/platform_services.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    lexibor::app::describeApplication();
    lexibor::app::PlatformServices platform;
    lexibor::app::MainWindow window(platform.services());
    window.show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return QApplication::exec();
}

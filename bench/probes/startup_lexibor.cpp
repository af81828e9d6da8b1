// Starts as the lexibor program does, shows the main window and quits once it has first painted
// itself.

#include "app/application.h"
#include "app/main_window.h"
#include "app/platform_services.h"

#include "first_paint.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    lexibor::app::describeApplication();
    lexibor::app::PlatformServices platform;
    lexibor::app::MainWindow window(platform.services());
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

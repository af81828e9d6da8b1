// Starts as the lexibor program does, shows the main window and quits once it is on screen.

#include "app/main_window.h"
#include "app/platform_services.h"
#include "help/manual.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Lexibor");
    QApplication::setApplicationName("Lexibor");
    QApplication::setApplicationDisplayName("Lexibor's Vocabulary Builder");
    QApplication::setWindowIcon(lexibor::help::programIcon());
    lexibor::app::PlatformServices platform;
    lexibor::app::MainWindow window(platform.services());
    window.show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return QApplication::exec();
}

#include "app/main_window.h"
#include "app/platform_services.h"
#include "help/manual.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Lexibor");
    QApplication::setApplicationName("Lexibor");
    QApplication::setApplicationDisplayName("Lexibor's Vocabulary Builder");
    QApplication::setWindowIcon(lexibor::help::programIcon());
    lexibor::app::PlatformServices platform;
    lexibor::app::MainWindow window(platform.services());
    window.show();
    return QApplication::exec();
}

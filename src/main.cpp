#include "app/application.h"
#include "app/main_window.h"
#include "app/platform_services.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    lexibor::app::describeApplication();
    lexibor::app::PlatformServices platform;
    lexibor::app::MainWindow window(platform.services());
    window.show();
    return QApplication::exec();
}

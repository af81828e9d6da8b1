/*
 * Starts the program: creates the application, describes it and installs its context-menu key
 * filter, then reads the command line, which may end the run at once with a status, and only then
 * shows the main window, opening a list file when one was named.
 */
#include "app/application.h"
#include "app/command_line.h"
#include "app/context_menu_key.h"
#include "app/main_window.h"
#include "app/platform_services.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    lexibor::app::describeApplication();
    lexibor::app::ContextMenuKey contextMenuKey;
    application.installEventFilter(&contextMenuKey);
    const lexibor::app::StartRequest start =
        lexibor::app::readCommandLine(QApplication::arguments(), std::cout, std::cerr);
    if (start.exitStatus) {
        return *start.exitStatus;
    }
    lexibor::app::PlatformServices platform;
    lexibor::app::MainWindow window(platform.services());
    window.show();
    // An empty path means the command line named no list.
    if (!start.listPath.isEmpty()) {
        window.openListFile(start.listPath);
    }
    return QApplication::exec();
}

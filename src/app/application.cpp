#include "app/application.h"

#include "help/manual.h"

#include <QApplication>

namespace lexibor::app {

void describeApplication() {
    QApplication::setOrganizationName("Lexibor");
    QApplication::setApplicationName("Lexibor");
    QApplication::setApplicationVersion(QString("%1.%2.%3")
                                            .arg(LEXIBOR_VERSION_MAJOR)
                                            .arg(LEXIBOR_VERSION_MINOR)
                                            .arg(LEXIBOR_VERSION_PATCH));
    // No display name: the window system would append it to every title, and the titles already
    // carry the program's name where they should.
    // The installed launcher's name, by which the desktop ties the windows to their entry.
    QApplication::setDesktopFileName("org.lexibor.lexibor");
    QApplication::setWindowIcon(help::programIcon());
}

} // namespace lexibor::app

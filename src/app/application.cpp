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
    QApplication::setApplicationDisplayName("Lexibor's Vocabulary Builder");
    // The installed launcher's name, by which the desktop ties the windows to their entry.
    QApplication::setDesktopFileName("org.lexibor.lexibor");
    QApplication::setWindowIcon(help::programIcon());
}

} // namespace lexibor::app

#include "app/application.h"

#include "help/manual.h"

#include <QApplication>

namespace lexibor::app {

void describeApplication() {
    QApplication::setOrganizationName("Lexibor");
    QApplication::setApplicationName("Lexibor");
    QApplication::setApplicationDisplayName("Lexibor's Vocabulary Builder");
    QApplication::setWindowIcon(help::programIcon());
}

} // namespace lexibor::app

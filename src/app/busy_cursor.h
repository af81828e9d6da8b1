#pragma once

#include <QApplication>

namespace lexibor::app {

// Shows the hourglass pointer for as long as it lives; nests safely.
class BusyCursor {
  public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace lexibor::app

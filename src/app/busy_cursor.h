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

// Shows the normal pointer for as long as it lives, over any hourglass: for message boxes, file
// dialogs and modal windows that a command opens while it is busy.
class NormalCursor {
  public:
    NormalCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;
    ~NormalCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace lexibor::app

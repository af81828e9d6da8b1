#pragma once

// The message box that tells the learner a write failed: what could not be done, naming the
// list, then the reason the engine or the system gave.

#include "app/services.h"

#include <QString>

#include <exception>

class QWidget;

namespace lexibor::app {

class Frame;

MessageRequest failureMessage(const QString& title, const QString& what,
                              const std::exception& error);

// Shows failureMessage(title, what, error) and waits for Ok.
void reportFailure(Questions& questions, QWidget* parent, const QString& title, const QString& what,
                   const std::exception& error);

// Shows a write to the open list that failed: `what` names the list and what could not be
// done. When the engine undid every change since the last save with it (a full disk or an I/O
// error does), the message says so and the list editor shows the list as it was saved.
void reportListFailure(Frame& frame, QWidget* parent, const QString& title, const QString& what,
                       const QString& reason);

} // namespace lexibor::app

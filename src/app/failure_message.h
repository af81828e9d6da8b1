#pragma once

// The message box that tells the learner a write failed: what could not be done, naming the
// list, then the reason the engine or the system gave.

#include "app/services.h"

#include <QString>

#include <exception>

class QWidget;

namespace lexibor::app {

MessageRequest failureMessage(const QString& title, const QString& what,
                              const std::exception& error);

// Shows failureMessage(title, what, error) and waits for Ok.
void reportFailure(Questions& questions, QWidget* parent, const QString& title, const QString& what,
                   const std::exception& error);

} // namespace lexibor::app

#include "app/failure_message.h"

namespace lexibor::app {

MessageRequest failureMessage(const QString& title, const QString& what,
                              const std::exception& error) {
    return MessageRequest{title, what + "\n\n" + QString::fromUtf8(error.what()),
                          QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok};
}

void reportFailure(Questions& questions, QWidget* parent, const QString& title, const QString& what,
                   const std::exception& error) {
    questions.ask(parent, failureMessage(title, what, error));
}

} // namespace lexibor::app

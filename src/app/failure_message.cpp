/*
 * Builds and shows critical message boxes for failed writes, each with a single Ok button that is
 * also the default. failureMessage and reportFailure put the exception's text after a blank line.
 * reportListFailure takes the reason as text and first asks the list session whether a failed
 * write undid its changes.
 */
#include "app/failure_message.h"

#include "app/frame.h"
#include "app/list_session.h"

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

void reportListFailure(Frame& frame, QWidget* parent, const QString& title, const QString& what,
                       const QString& reason) {
    ListSession& session = frame.session();
    const bool hadChanges = session.isChanged();
    const bool undone = session.changesUndone();
    QString text = what;
    // The loss is mentioned only when there were unsaved changes to lose. An undo with nothing
    // pending gives just `what` and `reason`.
    if (undone && hadChanges) {
        text += "\n\nThe changes made since " + session.name() +
                " was last saved were lost with it: the list holds what was saved last.";
    }
    frame.services().questions.ask(parent, MessageRequest{title, text + "\n\n" + reason,
                                                          QMessageBox::Critical, QMessageBox::Ok,
                                                          QMessageBox::Ok});
    // After an undo the editor is shown and re-reads the list, so no window still shows the lost
    // edits.
    if (undone) {
        frame.showListEditor();
    }
}

} // namespace lexibor::app

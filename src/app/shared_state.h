#pragma once

// The state the main window owns and every other window shares: the one open list, its name,
// the changed flag, the find-active flag, the mode text and the file dialog's last choice.

#include "store/list_file.h"

#include <QString>

#include <memory>

namespace lexibor::app {

struct SharedState {
    std::unique_ptr<store::OpenList> list;
    QString listName;
    bool changed = false;
    bool findActive = false;
    // "Create" while a list is built, the other list's path during a merge, the quiz type while
    // a quiz is set up and runs; empty otherwise.
    QString quizType;
    // The file dialog: its last title and the file name chosen (empty when cancelled).
    QString dialogTitle;
    QString fileName;

    bool isListOpen() const { return list != nullptr; }
};

} // namespace lexibor::app

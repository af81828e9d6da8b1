#pragma once

// Opening the entry windows. Each exists once; it is created when it is first opened for a word of
// its class and released when it is closed (it stores its word first).

class QString;
class QWidget;

namespace lexibor::app {
class MainWindow;
}

namespace lexibor::entry {

// Shows and activates the entry window of the word class (matched exactly: "Noun", "Adjective",
// "Verb", "Preposition"), creating it when it is not open. nullptr for any other class.
QWidget* openEntryWindow(app::MainWindow& main, const QString& wordType);

} // namespace lexibor::entry

#pragma once

// The entry windows by word class: which class has one, its window name, and opening and closing
// them. Each exists once; it is created when it is first opened for a word of its class and
// released when it is closed (it stores its word first).

class QString;
class QWidget;

namespace lexibor::app {
class Frame;
}

namespace lexibor::entry {

// The name of the entry window of a word class ("frmNoun" for "Noun" …), or empty text for a
// class without one. The class must match exactly, letter case included.
QString entryWindowName(const QString& wordType);

// Shows and activates the entry window of the word class (matched exactly: "Noun", "Adjective",
// "Verb", "Preposition"), creating it when it is not open. nullptr for any other class.
QWidget* openEntryWindow(app::Frame& frame, const QString& wordType);

// Closes every entry window that is open.
void closeEntryWindows(app::Frame& frame);

} // namespace lexibor::entry

#pragma once

namespace lexibor::app {

// Names the program to Qt (organisation and application "Lexibor", which also address the
// settings store; its version; the desktop entry it is installed with) and gives every window the
// program's icon. Called once, after the QApplication exists.
void describeApplication();

} // namespace lexibor::app

#pragma once

// File › Import and File › Export: words brought into the open list from a CSV file or a KDE
// vocabulary document, and the list's words written as CSV, as lexibor-list imports and exports
// them.

namespace lexibor::app {

class Frame;

// Asks for a file and adds its words to the open list, all or none, with the progress window;
// the import can be cancelled. A fault of the file is shown with its line, and nothing is added.
// True when words were added: the list then holds them as changes not yet saved.
bool importWords(Frame& frame);

// Asks for a CSV file and writes every word of the open list into it. The file is replaced only
// once it is complete, so a failed export leaves no half-written file behind.
void exportWords(Frame& frame);

} // namespace lexibor::app

#pragma once

// The notice that the Russian dictionary is missing.

class QObject;

namespace lexibor::entry {
class FormDictionary;
}
namespace lexibor::notice {
class Notices;
}

namespace lexibor::app {

// Forms are checked only with the Russian dictionary: when it cannot be loaded the program says so
// once, through `notices`, and goes on as it does without the checker. The connection lasts as
// long as `context`.
void tellWhenMissing(entry::FormDictionary& dictionary, notice::Notices& notices, QObject& context);

} // namespace lexibor::app

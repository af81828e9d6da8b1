#pragma once

// BuildQuiz: what every quiz command runs. It saves the list, fills the question set from the
// list and the quiz options, runs the quiz window, and afterwards clears the quiz away and shows
// the list editor again (or the results, when a typed quiz ran to its end).

#include <QString>

namespace lexibor::app {
class Frame;
}

namespace lexibor::quiz {

// Runs the quiz of a quiz command ("General" … "Numeral") on the open list.
void buildQuiz(app::Frame& frame, const QString& commandName);

} // namespace lexibor::quiz

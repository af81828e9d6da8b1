#pragma once

// BuildQuiz: what every quiz command runs. It saves the list, fills the question set from the
// list and the quiz options, runs the quiz window, and afterwards clears the quiz away and shows
// the list editor again (or the results, when a typed quiz ran to its end).

#include "memory/clock.h"

#include <QString>

namespace lexibor::app {
class Frame;
}

namespace lexibor::quiz {

// Runs the quiz of a quiz command ("General" … "Numeral") on the open list.
void buildQuiz(app::Frame& frame, const QString& commandName);

// "Review Due Words": a translation quiz of the words due on the clock's day, least recalled
// first, then the day's new words, typed or multiple choice as the general quiz's options say.
// When there is none, a notice says when the next review is.
void reviewDueWords(app::Frame& frame, const memory::Clock& clock = memory::systemClock());

} // namespace lexibor::quiz

#pragma once

// What the Speak command says: the text of the focused Russian box, or else the Russian word of
// the active child window (the list editor's current word, an entry window's word).

#include <QString>

class QMdiArea;

namespace lexibor::app {

// A child window with a Russian word to say.
class SaysRussian {
  public:
    virtual ~SaysRussian() = default;
    // The word, or empty text when there is none.
    virtual QString russianToSay() const = 0;

  protected:
    SaysRussian() = default;
    SaysRussian(const SaysRussian&) = default;
    SaysRussian& operator=(const SaysRussian&) = default;
};

// The text of the focused Russian box when it holds any, else the active child window's word.
QString russianToSay(const QMdiArea& area);

} // namespace lexibor::app

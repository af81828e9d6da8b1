/*
 * Picks the text to speak: a focused Russian line edit's non-blank text, returned untrimmed, else
 * the active MDI child's word when that child implements SaysRussian, else empty text.
 */
#include "app/says_russian.h"

#include "app/russian_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace lexibor::app {

QString russianToSay(const QMdiArea& area) {
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        RussianBox::isRussianBox(box) && !box->text().trimmed().isEmpty()) {
        return box->text();
    }
    QMdiSubWindow* active = area.activeSubWindow();
    const auto* window = active ? dynamic_cast<const SaysRussian*>(active->widget()) : nullptr;
    return window ? window->russianToSay() : QString();
}

} // namespace lexibor::app

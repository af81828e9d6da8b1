/*
 * Maps each of the four word classes to its entry window's name and factory, and opens and closes
 * those windows in the frame's child area. openEntryWindow looks the class up in the table, reuses
 * a visible child whose EntryWindow has that class or else builds one with the table's factory,
 * and then activates it; the window's activation handler then loads the current word unless the
 * window was already active. closeEntryWindows closes each child that holds an EntryWindow, and
 * that window stores its word as it closes.
 */
#include "entry/entry_windows.h"

#include "app/busy_cursor.h"
#include "app/frame.h"
#include "entry/adjective_window.h"
#include "entry/noun_window.h"
#include "entry/preposition_window.h"
#include "entry/verb_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <array>

namespace lexibor::entry {
namespace {

// Every entry window: the word class it works on, its window name and how it is made.
struct EntryWindowKind {
    const char* wordType;
    const char* windowName;
    EntryWindow* (*make)(app::Frame&);
};

// Each instantiation is a plain function with no state, so its pointer can sit in the constexpr
// table.
template <typename Window> EntryWindow* make(app::Frame& frame) {
    return new Window(frame);
}

constexpr std::array<EntryWindowKind, 4> entryWindowKinds{{
    {"Noun", "frmNoun", make<NounWindow>},
    {"Adjective", "frmAdjective", make<AdjectiveWindow>},
    {"Verb", "frmVerb", make<VerbWindow>},
    {"Preposition", "frmPrep", make<PrepositionWindow>},
}};

// The match uses QLatin1String and is exact and case-sensitive, so "noun" finds nothing, although
// EntryWindow::load ignores case when it compares the current word's class.
const EntryWindowKind* kindOf(const QString& wordType) {
    for (const EntryWindowKind& kind : entryWindowKinds) {
        if (wordType == QLatin1String(kind.wordType)) {
            return &kind;
        }
    }
    return nullptr;
}

// The open entry window of the class, leaving out one that is closing.
QMdiSubWindow* openChild(const QMdiArea& area, const QString& wordType) {
    // A hidden child is taken to be one that is closing and is skipped, so openEntryWindow makes a
    // fresh window for the class instead of showing that one again.
    for (QMdiSubWindow* child : area.subWindowList()) {
        const auto* window = qobject_cast<EntryWindow*>(child->widget());
        if (window && !child->isHidden() && window->kind().wordType == wordType) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

QString entryWindowName(const QString& wordType) {
    const EntryWindowKind* kind = kindOf(wordType);
    return kind ? QString::fromLatin1(kind->windowName) : QString();
}

QWidget* openEntryWindow(app::Frame& frame, const QString& wordType) {
    const app::BusyCursor busy;
    const EntryWindowKind* kind = kindOf(wordType);
    if (!kind) {
        return nullptr;
    }
    QMdiArea& area = frame.childArea();
    QMdiSubWindow* child = openChild(area, wordType);
    if (child) {
        child->show();
    } else {
        // The new window is sized to its contents before it is shown, and fitChildWindow then
        // adjusts it to the area.
        child = app::addChildWindow(area, kind->make(frame));
        child->adjustSize();
        child->show();
        app::fitChildWindow(area, child);
    }
    // Activation comes last, so a reused window that was inactive reloads the current word as it
    // becomes active.
    area.setActiveSubWindow(child);
    return child->widget();
}

void closeEntryWindows(app::Frame& frame) {
    for (QMdiSubWindow* child : frame.childArea().subWindowList()) {
        if (qobject_cast<EntryWindow*>(child->widget())) {
            child->close();
        }
    }
}

} // namespace lexibor::entry

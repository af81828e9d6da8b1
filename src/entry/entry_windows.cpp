#include "entry/entry_windows.h"

#include "app/busy_cursor.h"
#include "app/main_window.h"
#include "entry/adjective_window.h"
#include "entry/noun_window.h"
#include "entry/preposition_window.h"
#include "entry/verb_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <array>
#include <functional>

namespace lexibor::entry {
namespace {

struct WindowMaker {
    const char* wordType;
    std::function<EntryWindow*(app::MainWindow&)> make;
};

const std::array<WindowMaker, 4> makers{{
    {"Noun", [](app::MainWindow& main) { return new NounWindow(main); }},
    {"Adjective", [](app::MainWindow& main) { return new AdjectiveWindow(main); }},
    {"Verb", [](app::MainWindow& main) { return new VerbWindow(main); }},
    {"Preposition", [](app::MainWindow& main) { return new PrepositionWindow(main); }},
}};

// The open entry window of the class, leaving out one that is closing.
QMdiSubWindow* openChild(const app::MainWindow& main, const QString& wordType) {
    for (QMdiSubWindow* child : main.mdiArea()->subWindowList()) {
        const auto* window = qobject_cast<EntryWindow*>(child->widget());
        if (window && !child->isHidden() && window->kind().wordType == wordType) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

QWidget* openEntryWindow(app::MainWindow& main, const QString& wordType) {
    const app::BusyCursor busy;
    QMdiSubWindow* child = openChild(main, wordType);
    if (!child) {
        for (const WindowMaker& maker : makers) {
            if (wordType == QLatin1String(maker.wordType)) {
                child = main.mdiArea()->addSubWindow(maker.make(main));
                child->setAttribute(Qt::WA_DeleteOnClose);
                child->adjustSize();
            }
        }
    }
    if (!child) {
        return nullptr;
    }
    child->show();
    main.mdiArea()->setActiveSubWindow(child);
    return child->widget();
}

} // namespace lexibor::entry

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
#include <vector>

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

// The child windows that hold an entry window, without those already closing.
std::vector<QMdiSubWindow*> entryChildren(const app::MainWindow& main) {
    std::vector<QMdiSubWindow*> children;
    for (QMdiSubWindow* child : main.mdiArea()->subWindowList()) {
        if (qobject_cast<EntryWindow*>(child->widget()) && !child->isHidden()) {
            children.push_back(child);
        }
    }
    return children;
}

QMdiSubWindow* openChild(app::MainWindow& main, const QString& wordType) {
    for (QMdiSubWindow* child : entryChildren(main)) {
        if (static_cast<EntryWindow*>(child->widget())->kind().wordType == wordType) {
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

void closeEntryWindows(app::MainWindow& main) {
    for (QMdiSubWindow* child : entryChildren(main)) {
        child->close();
    }
}

} // namespace lexibor::entry

// Checks that hold for every window of the program at once: each is opened on a real list.

#include "app/backup_picker.h"
#include "app/main_window.h"
#include "browse/find_window.h"
#include "entry/checking/check_forms_window.h"
#include "entry/checking/form_dictionary.h"
#include "entry/entry_windows.h"
#include "help/context_help.h"
#include "help/manual.h"
#include "store/list_file.h"
#include "support/list_fixture.h"
#include "support/test_services.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lexibor::app {
namespace {

class EveryWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto path = env_.dir / "Words.mdb";
        store::buildNewList(path);
        {
            store::OpenList list(path);
            for (const auto& [russian, type] : words_) {
                ids_.push_back(lexibor::testing::addWord(list.database(), russian, "x", type));
            }
            list.save();
        }
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        window_.openListFile(QString::fromStdString(path.string()));
        ASSERT_TRUE(window_.session().isOpen());
    }

    void TearDown() override {
        window_.closeListWindows();
        window_.childArea().closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the list editor, Find, every entry window, the quiz settings, the statistics and the
    // results, and returns them.
    std::vector<QWidget*> openEveryWindow() {
        window_.runCommand("edit");
        for (std::size_t index = 0; index < words_.size(); ++index) {
            window_.session().setCurrentWord({ids_[index], words_[index].second});
            entry::openEntryWindow(window_, words_[index].second);
        }
        window_.runCommand("set");
        window_.runCommand("stats");
        window_.showResults();
        window_.runCommand("edit");
        window_.runCommand("find");
        std::vector<QWidget*> windows;
        for (QMdiSubWindow* child : window_.childArea().subWindowList()) {
            windows.push_back(child->widget());
        }
        windows.push_back(browse::FindWindow::of(window_));
        return windows;
    }

    static std::string nameOf(const QWidget* window) {
        return window ? window->objectName().toStdString() : "none";
    }

    const std::vector<std::pair<const char*, const char*>> words_{
        {"кот", "Noun"}, {"новый", "Adjective"}, {"на", "Preposition"}, {"читать", "Verb"}};
    std::vector<std::int64_t> ids_;
    lexibor::testing::TestServices env_;
    MainWindow window_{env_.services};
};

// F1 in the window opens a topic of its own, not the contents page.
void expectTopicOfItsOwn(const QWidget* window, const std::string& name) {
    const int context = help::helpContextOf(window);
    EXPECT_NE(context, 0) << name;
    EXPECT_EQ(help::topicUrl(help::topicForContext(context)).fragment(),
              help::topicForContext(context))
        << name;
}

TEST_F(EveryWindowTest, EveryWindowHasATopicOfTheManual) {
    const std::vector<QWidget*> windows = openEveryWindow();
    std::string names;
    for (const QWidget* window : windows) {
        names += nameOf(window) + " ";
    }
    ASSERT_EQ(windows.size(), 9u) << names;
    for (const QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        expectTopicOfItsOwn(window, nameOf(window));
    }
    // The windows that List > Check Forms and File > Restore Backup open.
    entry::FormDictionary dictionary("/nonexistent/ru_RU");
    const entry::CheckFormsWindow checkForms(window_.session().list().database(), dictionary,
                                             &window_);
    expectTopicOfItsOwn(&checkForms, nameOf(&checkForms));
    const BackupPicker backups("Words", {}, &window_);
    expectTopicOfItsOwn(&backups, nameOf(&backups));
}

// The scope in which a key of this object works: the child window it sits in, a separate window
// (Find), or the frame itself (nullptr), whose keys work in every child window too.
const QWidget* shortcutScope(const QObject* object, const QWidget* frame) {
    for (; object; object = object->parent()) {
        const auto* widget = qobject_cast<const QWidget*>(object);
        if (qobject_cast<const QMdiSubWindow*>(object) ||
            (widget && widget != frame && widget->isWindow() &&
             !qobject_cast<const QMenu*>(widget))) {
            return widget;
        }
    }
    return nullptr;
}

TEST_F(EveryWindowTest, NoKeyMeansTwoThingsInAnyWindow) {
    openEveryWindow();
    struct Binding {
        QString key;
        const QWidget* scope;
        QString owner;
    };
    std::vector<Binding> bindings;
    for (const QAction* action : window_.findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            bindings.push_back({key.toString(), shortcutScope(action, &window_),
                                action->objectName() + " " + action->text()});
        }
    }
    for (const QShortcut* shortcut : window_.findChildren<QShortcut*>()) {
        for (const QKeySequence& key : shortcut->keys()) {
            bindings.push_back({key.toString(), shortcutScope(shortcut, &window_),
                                shortcut->parent()->objectName()});
        }
    }
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        for (std::size_t j = i + 1; j < bindings.size(); ++j) {
            const Binding& a = bindings[i];
            const Binding& b = bindings[j];
            const bool overlap = a.scope == b.scope || !a.scope || !b.scope;
            EXPECT_FALSE(a.key == b.key && overlap)
                << a.key.toStdString() << ": " << a.owner.toStdString() << " and "
                << b.owner.toStdString() << " in " << nameOf(a.scope ? a.scope : b.scope);
        }
    }
}

// Each access key that shows in a window with what carries it: buttons, labels, group boxes and
// tabs. Keys on a hidden tab page do not work, so they are left out.
std::vector<std::pair<QKeySequence, QString>> accessKeysOf(const QWidget& window) {
    std::vector<std::pair<QKeySequence, QString>> keys;
    auto add = [&keys, &window](const QWidget* widget, const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty() && (widget == &window || widget->isVisibleTo(&window))) {
            keys.emplace_back(key, text);
        }
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        add(button, button->text());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        add(label, label->text());
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        add(group, group->title());
    }
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int index = 0; index < tabs->count(); ++index) {
            add(tabs, tabs->tabText(index));
        }
    }
    return keys;
}

// Every set of access keys a window can show at once: one for each page of each of its tab
// widgets, or the window's only set when it has none.
std::vector<std::vector<std::pair<QKeySequence, QString>>> accessKeySetsOf(QWidget& window) {
    std::vector<std::vector<std::pair<QKeySequence, QString>>> sets{accessKeysOf(window)};
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int index = 0; index < tabs->count(); ++index) {
            tabs->setCurrentIndex(index);
            sets.push_back(accessKeysOf(window));
        }
        tabs->setCurrentIndex(shown);
    }
    return sets;
}

TEST_F(EveryWindowTest, AccessKeysAreUniqueInEachWindowAndLeaveTheMenuBarAlone) {
    std::vector<QKeySequence> menuKeys;
    for (const QAction* menu : window_.menuBar()->actions()) {
        menuKeys.push_back(QKeySequence::mnemonic(menu->text()));
    }
    for (QWidget* window : openEveryWindow()) {
        for (const auto& keys : accessKeySetsOf(*window)) {
            for (std::size_t i = 0; i < keys.size(); ++i) {
                // A separate window (Find) has the keyboard to itself while it is active.
                EXPECT_TRUE(window->isWindow() || std::ranges::count(menuKeys, keys[i].first) == 0)
                    << nameOf(window) << ": " << keys[i].second.toStdString() << " opens a menu";
                for (std::size_t j = i + 1; j < keys.size(); ++j) {
                    EXPECT_NE(keys[i].first, keys[j].first)
                        << nameOf(window) << ": " << keys[i].second.toStdString() << " and "
                        << keys[j].second.toStdString();
                }
            }
        }
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            EXPECT_TRUE(QKeySequence::mnemonic(label->text()).isEmpty() || label->buddy())
                << nameOf(window) << ": " << label->text().toStdString() << " focuses nothing";
        }
    }
}

TEST_F(EveryWindowTest, NoTextIsCutAtTheSmallestSizeOfAWindow) {
    openEveryWindow();
    for (QMdiSubWindow* child : window_.childArea().subWindowList()) {
        child->resize(1, 1); // as small as the window lets itself be made, as tiling may
        QApplication::processEvents();
        for (const QWidget* text : child->widget()->findChildren<QWidget*>()) {
            const bool showsText = qobject_cast<const QLabel*>(text) ||
                                   qobject_cast<const QAbstractButton*>(text) ||
                                   qobject_cast<const QTabBar*>(text);
            if (showsText && text->isVisibleTo(child)) {
                EXPECT_GE(text->width(), text->sizeHint().width())
                    << nameOf(child->widget()) << ": " << text->objectName().toStdString();
            }
        }
    }
}

// Along one axis a child lies inside the area, or starts at its edge when even its smallest size
// is larger.
bool liesInside(int position, int size, int least, int room) {
    return (position >= 0 && position + size <= room) || (position == 0 && least > room);
}

TEST_F(EveryWindowTest, EveryChildWindowOpensInsideTheFrame) {
    window_.closeListWindows();
    window_.resize(640, 480); // a frame smaller than most windows' first size
    QApplication::processEvents();
    openEveryWindow();
    const QSize room = window_.childArea().viewport()->size();
    for (QMdiSubWindow* child : window_.childArea().subWindowList()) {
        const QSize least = child->minimumSize();
        EXPECT_TRUE(liesInside(child->x(), child->width(), least.width(), room.width()) &&
                    liesInside(child->y(), child->height(), least.height(), room.height()))
            << nameOf(child->widget()) << " at " << child->x() << "," << child->y() << " size "
            << child->width() << "x" << child->height() << " in " << room.width() << "x"
            << room.height();
    }
}

TEST_F(EveryWindowTest, TheResultsShowTenMissedWordsAtTheirFirstSize) {
    window_.resize(960, 800); // room enough for them
    QApplication::processEvents();
    window_.showResults();
    QApplication::processEvents();
    const auto* misses = window_.childArea().findChild<QTableView*>("dbgFeed");
    ASSERT_NE(misses, nullptr);
    EXPECT_GE(misses->viewport()->height(), 10 * misses->verticalHeader()->defaultSectionSize());
}

} // namespace
} // namespace lexibor::app

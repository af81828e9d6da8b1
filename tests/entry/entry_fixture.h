#pragma once

// A main window with a real list open and a stand-in for the list editor, so that entry windows
// can be opened for a current word and deactivated and activated again as a learner does by
// switching windows.

#include "app/main_window.h"
#include "entry/entry_windows.h"
#include "store/list_file.h"
#include "support/list_fixture.h"
#include "support/test_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include <ostream>

// Readable Cyrillic in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace lexibor::entry {

// Controls of a window by their names.
template <typename Child = QWidget> Child* child(const QWidget* window, const QString& name) {
    auto* found = window->findChild<Child*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}
inline QLineEdit* box(const QWidget* window, const QString& name) {
    return child<QLineEdit>(window, name);
}
inline QString label(const QWidget* window, const QString& name) {
    return child<QLabel>(window, name)->text();
}
inline bool chosen(const QWidget* window, const QString& name) {
    return child<QAbstractButton>(window, name)->isChecked();
}
inline bool enabled(const QWidget* window, const QString& name) {
    return child<QWidget>(window, name)->isEnabled();
}
inline void click(const QWidget* window, const QString& name) {
    child<QAbstractButton>(window, name)->click();
}

class EntryFixture : public ::testing::Test {
  protected:
    EntryFixture() {
        store::buildNewList(listPath_);
        openList();
        window_.show();
        QApplication::setActiveWindow(&window_);
        auto* editor = new QWidget;
        editor->setObjectName("frmEdit2");
        editor_ = window_.childArea().addSubWindow(editor);
        editor_->show();
        window_.childArea().setActiveSubWindow(editor_);
    }

    // The child windows go while the main window is whole, as they do when the program ends.
    ~EntryFixture() override { window_.childArea().closeAllSubWindows(); }

    void openList() {
        window_.session().open(std::make_unique<store::OpenList>(listPath_), "Words");
    }

    store::Database& database() { return window_.session().list().database(); }

    std::int64_t addWord(const char* russian, const char* english, const char* wordType) {
        return lexibor::testing::addWord(database(), russian, english, wordType);
    }

    // Makes the word current, as the list editor does, and opens its entry window.
    template <typename Window = QWidget> Window* open(std::int64_t id, const QString& wordType) {
        window_.session().setCurrentWord({id, wordType});
        return static_cast<Window*>(openEntryWindow(window_, wordType));
    }

    // Activates the stand-in editor, so the active entry window stores its word.
    void leave() { window_.childArea().setActiveSubWindow(editor_); }

    // Activates the entry window again, so it reloads the current word.
    void activate(QWidget* entryWindow) {
        window_.childArea().setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(entryWindow->parentWidget()));
    }

    // One column of a detail row; nullopt for null (or no row).
    std::optional<std::string> text(const char* table, const char* column, std::int64_t id) {
        store::Statement query = database().prepare(std::string("SELECT ") + column + " FROM " +
                                                    table + " WHERE Word_ID = ?1");
        query.bind(1, id);
        if (!query.step() || query.isNull(0)) {
            return std::nullopt;
        }
        return query.text(0);
    }

    std::optional<std::int64_t> code(const char* table, const char* column, std::int64_t id) {
        store::Statement query = database().prepare(std::string("SELECT ") + column + " FROM " +
                                                    table + " WHERE Word_ID = ?1");
        query.bind(1, id);
        if (!query.step() || query.isNull(0)) {
            return std::nullopt;
        }
        return query.integer(0);
    }

    bool hasRow(const char* table, std::int64_t id) {
        store::Statement query =
            database().prepare(std::string("SELECT 1 FROM ") + table + " WHERE Word_ID = ?1");
        query.bind(1, id);
        return query.step();
    }

    lexibor::testing::TestServices env_;
    std::filesystem::path listPath_ = env_.dir / "Words.mdb";
    app::MainWindow window_{env_.services};
    QMdiSubWindow* editor_ = nullptr;
};

} // namespace lexibor::entry

#pragma once

// A main window on test services with a real list open in its list editor.

#include "app/main_window.h"
#include "browse/list_editor.h"
#include "browse/word_grid.h"
#include "browse/word_table_model.h"
#include "notice/notice_box.h"
#include "store/list_file.h"
#include "support/list_fixture.h"
#include "support/test_services.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexibor::testing {

struct ListWord {
    const char* russian;
    const char* english;
    const char* wordType;
};

class BrowseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    void TearDown() override {
        if (notice::NoticeBox* box = window_.notices().current()) {
            box->close();
        }
        window_.closeListWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Builds a list with the words, in this entry order, and opens it in the main window.
    void openList(std::initializer_list<ListWord> words) {
        const auto path = env_.dir / "Words.mdb";
        store::buildNewList(path);
        {
            store::OpenList list(path);
            for (const ListWord& word : words) {
                addWord(list.database(), word.russian, word.english, word.wordType);
            }
            list.save();
        }
        env_.files.picks.push_back(QString::fromStdString(path.string()));
        window_.runCommand("open");
        ASSERT_NE(editor(), nullptr);
    }

    browse::ListEditor* editor() { return browse::ListEditor::of(window_); }
    browse::WordGrid& grid() { return editor()->grid(); }
    browse::WordTableModel& model() { return editor()->model(); }
    store::Database& database() { return window_.session().list().database(); }

    QString cell(int row, int column) { return model().index(row, column).data().toString(); }
    QString currentRussian() { return cell(editor()->currentRow(), 0); }

    // The Russian column of every word row, in the grid's order.
    QStringList russianColumn() {
        QStringList texts;
        for (int row = 0; row < model().wordCount(); ++row) {
            texts << cell(row, 0);
        }
        return texts;
    }

    // Types a text into a cell's box and presses Enter, as the learner does.
    void typeInto(int row, int column, const QString& text) {
        const QModelIndex index = model().index(row, column);
        grid().setCurrentIndex(index);
        grid().edit(index);
        auto* box = cellBox();
        ASSERT_NE(box, nullptr);
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents(); // the grid writes the cell once the key is handled
    }

    // The box of the cell being edited, or nullptr.
    QLineEdit* cellBox() {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return box && grid().viewport()->isAncestorOf(box) ? box : nullptr;
    }

    std::string stored(const char* sql) {
        store::Statement query = database().prepare(sql);
        return query.step() ? query.text(0) : "none";
    }

    bool enabled(const char* tool) { return window_.commands().action(tool)->isEnabled(); }

    const notice::Notice* shownNotice() {
        notice::NoticeBox* box = window_.notices().current();
        return box ? &box->notice() : nullptr;
    }

    TestServices env_;
    app::MainWindow window_{env_.services};
};

} // namespace lexibor::testing

// Opens a list in the list editor of the real main window and reports the resident memory of
// the process: before the list is opened, with its first screen shown, after scrolling to the
// last word, and after a Russian find over every word. With --hold it stays on screen for that
// many seconds (for a screenshot), with the Find window open when --find names a pattern and
// the word-class picker open on the third row with --picker.
//
//   editor_probe LIST [--find PATTERN] [--picker] [--hold SECONDS]

#include "app/main_window.h"
#include "browse/find_window.h"
#include "browse/list_editor.h"
#include "browse/word_grid.h"
#include "browse/word_table_model.h"
#include "support/test_services.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

// The resident set size of this process, in kB.
long residentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

void report(const char* stage) {
    QApplication::processEvents();
    std::printf("%-28s VmRSS %8ld kB\n", stage, residentKilobytes());
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr,
                     "usage: editor_probe LIST [--find PATTERN] [--picker] [--hold SECONDS]\n");
        return 2;
    }
    const auto option = [&](const QString& name) {
        const auto at = arguments.indexOf(name);
        return at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    };

    lexibor::testing::TestServices env;
    lexibor::app::MainWindow window(env.services);
    window.show();
    report("main window shown");
    env.files.picks.push_back(arguments.at(1));
    window.runCommand("open");
    auto* editor = lexibor::browse::ListEditor::of(window);
    if (!editor) {
        std::fprintf(stderr, "the list did not open\n");
        return 1;
    }
    report("list open, first screen");
    const int words = editor->model().wordCount();
    std::printf("%d words\n", words);
    editor->setCurrentRow(words);
    report("scrolled to the last word");
    editor->setCurrentRow(0);
    editor->model().findRussian(0, "яяя*");
    report("after a Russian find");

    if (arguments.contains("--picker")) {
        const QModelIndex cell = editor->model().index(2, 2);
        editor->grid().setCurrentIndex(cell);
        editor->grid().edit(cell);
    }
    if (const QString pattern = option("--find"); !pattern.isEmpty()) {
        window.runCommand("find");
        auto* find = lexibor::browse::FindWindow::of(window);
        find->searchBox().setText(pattern);
        find->findChild<QPushButton*>("cmdFind")->click();
    }
    if (const int hold = option("--hold").toInt(); hold > 0) {
        QTimer::singleShot(hold * 1000, &application, &QApplication::quit);
        application.exec();
    }
    return 0;
}

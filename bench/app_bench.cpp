// The desktop program: its start-up to a shown main window, beside an empty Qt Widgets window
// started the same way (each a fresh process that quits as soon as its window is shown); and
// opening a 100,000-word list (check, open, list editor shown) beside one bare keyed open of the
// engine with the editor's first screen of rows.

#include "app/main_window.h"
#include "store/connection_setup.h"
#include "store/list_file.h"
#include "store/schema.h"
#include "store/sqlite.h"
#include "support/list_fixture.h"
#include "support/test_services.h"

#include "comparison.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

void runToCompletion(const char* program) {
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::abort();
    }
}

void startupOurs(benchmark::State& state) {
    for (auto _ : state) {
        runToCompletion(LEXIBOR_STARTUP_PROBE);
    }
}

void startupBare(benchmark::State& state) {
    for (auto _ : state) {
        runToCompletion(EMPTY_STARTUP_PROBE);
    }
}

constexpr int listWords = 100000;

const std::filesystem::path& bigList() {
    static lexibor::testing::TempDir dir;
    static const std::filesystem::path path = [] {
        const auto file = dir / "Big.mdb";
        lexibor::store::buildNewList(file);
        lexibor::store::OpenList list(file);
        lexibor::store::Statement insert = list.database().prepare(
            "INSERT INTO Master (Russian, English, WordType) VALUES (?1, ?2, 'Noun')");
        for (int i = 0; i < listWords; ++i) {
            insert.bind(1, "слово" + std::to_string((i * 7919) % listWords))
                .bind(2, "word " + std::to_string(i))
                .run();
            insert.reset();
        }
        list.save();
        return file;
    }();
    return path;
}

void openListOurs(benchmark::State& state) {
    lexibor::testing::TestServices env;
    lexibor::app::MainWindow window(env.services);
    window.show();
    const QString path = QString::fromStdString(bigList().string());
    for (auto _ : state) {
        env.files.picks.push_back(path);
        window.runCommand("open");
        QApplication::processEvents();
        state.PauseTiming();
        window.runCommand("close");
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void openListBare(benchmark::State& state) {
    for (auto _ : state) {
        lexibor::store::Database database(bigList(), lexibor::store::Database::Mode::ReadWrite,
                                          lexibor::store::kListKey);
        lexibor::store::registerListFunctions(database.handle()); // the ordered query's collation
        benchmark::DoNotOptimize(database.queryInteger("SELECT COUNT(*) FROM Master"));
        lexibor::store::Statement rows =
            database.prepare("SELECT Word_ID, Russian, English, WordType FROM Master "
                             "ORDER BY Russian, English, WordType LIMIT 40");
        while (rows.step()) {
            benchmark::DoNotOptimize(rows.text(1));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return lexibor::bench::runComparisons(argc, argv,
                                          {{"startup", 1.5, startupOurs, startupBare},
                                           {"open-list", 2.5, openListOurs, openListBare}});
}

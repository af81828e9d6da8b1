// The desktop program: its start-up to a shown main window, beside an empty Qt Widgets window
// started the same way and beside one with a menu bar, the least window that shows text (each a
// fresh process that quits as soon as its window is shown); and
// opening a list of 100,000 and of 1,000,000 words (check, open, list editor shown) beside one
// bare keyed open of the engine with the editor's first screen of rows.

#include "app/main_window.h"
#include "store/connection_setup.h"
#include "store/list_file.h"
#include "store/schema.h"
#include "store/sqlite.h"
#include "support/test_services.h"

#include "bench_lists.h"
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

void startupMenuBarBare(benchmark::State& state) {
    for (auto _ : state) {
        runToCompletion(MENU_BAR_STARTUP_PROBE);
    }
}

// A list of `Words` nouns whose Russian order differs from their entry order.
template <int Words> const std::filesystem::path& bigList() {
    static const std::filesystem::path path = [] {
        const auto file = lexibor::bench::runFolder() / ("Big" + std::to_string(Words) + ".mdb");
        lexibor::bench::buildList(file, Words, [](int i) {
            const std::int64_t shuffled = std::int64_t{i} * 7919 % Words;
            return lexibor::store::WordRow{
                0, "слово" + std::to_string(shuffled), "word " + std::to_string(i), "Noun", {}};
        });
        return file;
    }();
    return path;
}

template <int Words> void openListOurs(benchmark::State& state) {
    lexibor::testing::TestServices env;
    lexibor::app::MainWindow window(env.services);
    window.show();
    const QString path = QString::fromStdString(bigList<Words>().string());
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

template <int Words> void openListBare(benchmark::State& state) {
    for (auto _ : state) {
        lexibor::store::Database database(
            bigList<Words>(), lexibor::store::Database::Mode::ReadWrite, lexibor::store::kListKey);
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
    return lexibor::bench::runComparisons(
        argc, argv,
        {{"startup", 1.3, startupOurs, startupBare, 15},
         {"startup beside a menu bar", 1.3, startupOurs, startupMenuBarBare, 15},
         {"open-list 100k", 2.5, openListOurs<100'000>, openListBare<100'000>, 9},
         {"open-list 1M", 2.5, openListOurs<1'000'000>, openListBare<1'000'000>, 9}});
}

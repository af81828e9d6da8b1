// The desktop program's start-up to a shown main window, beside an empty Qt Widgets window
// started the same way: each is a fresh process that quits as soon as its window is shown.

#include "comparison.h"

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

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return lexibor::bench::runComparisons(argc, argv, {{"startup", 1.5, startupOurs, startupBare}});
}

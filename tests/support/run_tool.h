#pragma once

// Runs the built lexibor-list program as a script would and catches what it prints.

#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace lexibor::testing {

struct ToolRun {
    int status = -1; // the exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs `lexibor-list arguments…` with its output caught in files, so output of any size is safe.
inline ToolRun runListTool(std::vector<std::string> arguments) {
    const TempDir dir;
    const auto outPath = dir / "tool.out";
    const auto errPath = dir / "tool.err";
    arguments.insert(arguments.begin(), LEXIBOR_LIST_TOOL);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileBytes(outPath), fileBytes(errPath)};
}

} // namespace lexibor::testing

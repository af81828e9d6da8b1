#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lexibor::tool {
namespace {

using lexibor::testing::TempDir;

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs lexibor-list with `arguments`, its output caught in files of `dir`.
ToolRun runTool(const TempDir& dir, std::vector<std::string> arguments) {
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
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(outPath), readAll(errPath)};
}

TEST(ListCommands, UsageErrorsExitWithTwoAndOneLine) {
    TempDir dir;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"create"}, {"check", "a", "b"}, {"merge", "a"},
          {"import", "a"}, {"export"}, {"words", "a", "b"}}) {
        const ToolRun run = runTool(dir, arguments);
        EXPECT_EQ(run.status, 2) << arguments[0];
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace lexibor::tool

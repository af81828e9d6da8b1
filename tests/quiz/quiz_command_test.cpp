/*
 * Runs the built lexibor-list tool as a child process through popen and checks its quiz command
 * from end to end. A fixture writes a small list, closes it and hands its path to the tool, which
 * prints the question set as tab-separated lines. The tests compare the merged output and the exit
 * status. One also checks that the list file is byte for byte unchanged afterwards.
 */
#include "quiz_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace lexibor::tool {
namespace {

using lexibor::testing::fileBytes;
using lexibor::testing::QuizList;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct ToolRun {
    int status = -1;
    std::string output; // stdout and stderr together
};

// Runs "lexibor-list quiz ARGUMENTS"; the arguments hold no blanks or shell characters.
ToolRun runQuiz(const std::string& arguments) {
    // Sending stderr into the same pipe lets error messages be matched just like the printed set.
    const std::string command = std::string(LEXIBOR_LIST_TOOL) + " quiz " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run;
    char buffer[4096];
    // Reads until fread returns zero, which happens at the end of the output or on an error.
    for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.output.append(buffer, read);
    }
    const int status = pclose(pipe);
    // A child killed by a signal has no exit status, so it reports -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class QuizCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        list_.word("стол", "table", "Noun",
                   {{"AccSing", "стол"}, {"GenSing", "стола"}, {"NomPlur", ""}});
        list_.word("в", "in", "Preposition", {{"Mul", "1"}, {"AccEng", "into"}});
        // A stray detail row, which the noun quiz removes from the list it builds on.
        const auto changed = list_.word("новый", "new", "Noun", {{"GenSing", "нового"}});
        list_.db()
            .prepare("UPDATE Master SET WordType = 'Adjective' WHERE Word_ID = ?1")
            .bind(1, changed)
            .run();
        // The list is closed before any test runs, so the tool opens the file on its own.
        list_.close();
        path_ = list_.path().string();
    }

    QuizList list_;
    std::string path_;
};

TEST_F(QuizCommand, PrintsTheQuestionSetAndLeavesTheListAsItWas) {
    const std::string before = fileBytes(list_.path());
    // NounAcc is off and NomPlur is empty, so only the translation and the Genitive Singular
    // remain, and the stray новый row never shows.
    const ToolRun run = runQuiz(path_ + " noun --option NounLang=1 --option NounAcc=0");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "table\tстол\tIn Russian\n"
                          "table\tстола\tGenitive Singular\n");
    // The noun quiz deletes stray rows while it builds, yet the file on disk must not change.
    EXPECT_EQ(fileBytes(list_.path()), before);
}

TEST_F(QuizCommand, PrintsThePrepositionMark) {
    // The kind is taken as capitalised Preposition here and as lowercase noun above.
    const ToolRun run = runQuiz(path_ + " Preposition");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "в\tinto\tAccusative\t1\n");
}

TEST_F(QuizCommand, NumeralQuizPrintsNothing) {
    const ToolRun run = runQuiz(path_ + " Numeral --option NumType=1");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output, IsEmpty());
}

TEST_F(QuizCommand, RefusesWhatItCannotUse) {
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    // Usage errors exit with 2 and an unreadable list exits with 1; --option must be followed by
    // KEY=VALUE.
    for (const Case& c : {Case{path_, 2, "usage"}, Case{path_ + " Cardinal", 2, "not a quiz"},
                          Case{path_ + " Noun --option NounCase=1", 2, "not a quiz option"},
                          Case{path_ + " Noun --option NounAcc", 2, "usage"},
                          Case{path_ + " Noun --flag NounAcc=1", 2, "usage"},
                          Case{path_ + ".missing Noun", 1, "not a valid vocabulary list"}}) {
        const ToolRun run = runQuiz(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << c.arguments;
    }
}

} // namespace
} // namespace lexibor::tool

/*
 * Tests the command-line reader. Each case goes through run, which calls describeApplication and
 * then passes a program name plus the test arguments to readCommandLine, capturing what it prints
 * to the output and error streams. The returned StartRequest either sets an exit status, and the
 * program stops, or carries a list path that is empty or absolute.
 */
#include "app/application.h"
#include "app/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace lexibor::app {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

struct Parsed {
    StartRequest request;
    std::string out;
    std::string err;
};

// describeApplication runs before each parse, so the application name and version that the
// expected texts are built from are set.
Parsed run(const QStringList& arguments) {
    describeApplication();
    std::ostringstream out;
    std::ostringstream err;
    // The list starts with a program name, as argv does, so only the later entries are read as
    // arguments.
    StartRequest request = readCommandLine(QStringList{"lexibor"} + arguments, out, err);
    return {request, out.str(), err.str()};
}

TEST(CommandLine, AFileIsTheListToOpenMadeAbsolute) {
    const Parsed none = run({});
    // An unset exitStatus lets startup go on. Help and version set it to 0, and refused arguments
    // set it to 2.
    EXPECT_FALSE(none.request.exitStatus);
    EXPECT_TRUE(none.request.listPath.isEmpty());

    const Parsed relative = run({"lists/Verbs.mdb"});
    EXPECT_FALSE(relative.request.exitStatus);
    EXPECT_EQ(relative.request.listPath, QDir::current().absoluteFilePath("lists/Verbs.mdb"));
    // An absolute path, here with Cyrillic letters, passes through unchanged.
    EXPECT_EQ(run({"/tmp/Ёлка.mdb"}).request.listPath, "/tmp/Ёлка.mdb");
    EXPECT_THAT(relative.out + relative.err, IsEmpty());
}

// Qt appends a display name, once set, to every window title that does not already end with it.
TEST(CommandLine, TheProgramSetsNoDisplayNameToAppendToItsTitles) {
    describeApplication();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

TEST(CommandLine, HelpAndVersionPrintAndEnd) {
    const Parsed version = run({"--version"});
    EXPECT_EQ(version.request.exitStatus, 0);
    EXPECT_EQ(version.out,
              "Lexibor " + QCoreApplication::applicationVersion().toStdString() + "\n");
    // The version must be three dot-separated numbers, such as 1.4.0.
    EXPECT_THAT(QCoreApplication::applicationVersion().toStdString(),
                testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));

    const Parsed help = run({"--help"});
    EXPECT_EQ(help.request.exitStatus, 0);
    EXPECT_THAT(help.out, StartsWith("Usage: lexibor [options] [FILE]\n"));
    EXPECT_THAT(help.out, HasSubstr("--version"));
}

TEST(CommandLine, AnUnknownOptionOrASecondFilePrintsTheUsageLine) {
    // Each case is refused for its own reason: an unknown long option, an unknown short option
    // before a file, and a second file.
    for (const QStringList& arguments :
         {QStringList{"--frobnicate"}, QStringList{"-x", "a.mdb"}, QStringList{"a.mdb", "b.mdb"}}) {
        const Parsed refused = run(arguments);
        EXPECT_EQ(refused.request.exitStatus, 2) << arguments.join(' ').toStdString();
        EXPECT_THAT(refused.err, HasSubstr("\nUsage: lexibor [options] [FILE]\n"));
        EXPECT_THAT(refused.out, IsEmpty());
    }
    // The error line names the option without its dashes, and the usage line follows after a line
    // break.
    EXPECT_THAT(run({"--frobnicate"}).err, StartsWith("lexibor: Unknown option 'frobnicate'."));
}

} // namespace
} // namespace lexibor::app

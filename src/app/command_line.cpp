/*
 * Parses the arguments with QCommandLineParser and turns them either into a list to open or into
 * an exit status, writing any help, version or fault text itself. The checks run in order: parse
 * failure, then --help, then --version, then the file count. As a result, --help with two files
 * still prints help and exits with 0.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace lexibor::app {
namespace {

constexpr int usageStatus = 2;

std::ostream& operator<<(std::ostream& stream, const QString& text) {
    return stream << text.toStdString();
}

} // namespace

StartRequest readCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Lexibor's Vocabulary Builder: Russian vocabulary lists, "
                                     "word forms and quizzes.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("FILE", "The vocabulary list to open.", "[FILE]");
    // The usage names the program as it is installed, whatever path it was started by.
    const QString usage = QStringLiteral("Usage: lexibor [options] [FILE]");

    if (!parser.parse(arguments)) {
        err << "lexibor: " << parser.errorText() << '\n' << usage << '\n';
        return {{}, usageStatus};
    }
    if (parser.isSet(help)) {
        // Qt's help text begins with its own usage line; section('\n', 1) keeps everything after
        // that line, so the fixed usage line above takes its place.
        out << usage << '\n' << parser.helpText().section('\n', 1);
        return {{}, 0};
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        return {{}, 0};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        err << "lexibor: only one list can be opened at a time\n" << usage << '\n';
        return {{}, usageStatus};
    }
    // A relative FILE is made absolute against the current folder, and no FILE gives an empty
    // path. The nullopt status lets the program go on starting.
    return {files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath(),
            std::nullopt};
}

} // namespace lexibor::app

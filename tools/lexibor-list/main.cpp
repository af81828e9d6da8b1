// lexibor-list: the command-line companion of Lexibor, for scripting, checking and batch work.

#include "commands.h"

#include <array>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One row of the dispatch table. `usage` is the text printed under "commands:"; it may run over
// several lines, with indented continuation lines that describe the output format.
struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(lexibor::tool::Arguments);
};

// The element type and count are deduced from the initializers. This order is both the order
// printUsage lists the commands in and the order main tries names in; the names are distinct, so
// at most one matches.
constexpr std::array commands{
    Command{"create", "create FILE", lexibor::tool::runCreate},
    Command{"check", "check FILE", lexibor::tool::runCheck},
    Command{"merge", "merge INTO FROM", lexibor::tool::runMerge},
    Command{"import", "import FILE CSV|KVTML", lexibor::tool::runImport},
    Command{"export",
            "export FILE\n"
            "      CSV: a field holding a comma, quote, line break, TAB or NUL is quoted,\n"
            "      quotes inside doubled",
            lexibor::tool::runExport},
    Command{"words",
            "words FILE\n"
            "      Word_ID<TAB>Russian<TAB>English<TAB>WordType; backslash, TAB, line feed,\n"
            "      carriage return and NUL in a word are written \\\\, \\t, \\n, \\r and \\0",
            lexibor::tool::runWords},
    Command{"backups",
            "backups FILE\n"
            "      the program's backups of the list, newest first:\n"
            "      YYYY-MM-DD HH:MM:SS<TAB>words (? when unreadable)<TAB>path",
            lexibor::tool::runBackups},
    Command{"check-forms",
            "check-forms FILE\n"
            "      one line per stored form the Russian dictionary doubts:\n"
            "      Word_ID<TAB>Russian<TAB>column<TAB>form<TAB>suggestion|suggestion...",
            lexibor::tool::runCheckForms},
    Command{"guess",
            "guess noun|adjective|verb WORD [options] [--check]\n"
            "      --check adds a column to each form: ok, doubtful or doubtful: a|b",
            lexibor::tool::runGuess},
    Command{"numeral", "numeral NUMBER LABEL [--accepted]", lexibor::tool::runNumeral},
    Command{"ordinal", "ordinal NUMBER LABEL [--accepted]", lexibor::tool::runOrdinal},
    Command{
        "decline",
        "decline adjective|pronoun WORD LABEL [--accepted]\n"
        "      --accepted prints every answer the quiz accepts, one a line, the shown one first",
        lexibor::tool::runDecline},
    Command{"quiz", "quiz FILE TYPE [--option KEY=VALUE]...", lexibor::tool::runQuiz},
    Command{"due",
            "due FILE [--on YYYY-MM-DD]\n"
            "      one line per word due on that day (today, UTC, by default), least recalled "
            "first:\n"
            "      Word_ID<TAB>Russian<TAB>ru-en|en-ru<TAB>due date<TAB>chance of recall (0-1)",
            lexibor::tool::runDue},
    Command{"history",
            "history FILE\n"
            "      every answer as CSV, oldest first: answered_at (UTC), word_id, kind, "
            "direction,\n"
            "      label, correct (1 or 0), taken_ms",
            lexibor::tool::runHistory},
    Command{"stats",
            "stats FILE [--on YYYY-MM-DD]\n"
            "      one record a line, fields tab-separated; the streak ends on that day (today,\n"
            "      UTC, by default) or the day before:\n"
            "      total<TAB>words|words reviewed|answers|study days|streak<TAB>count\n"
            "      kind<TAB>quiz kind<TAB>answers<TAB>right<TAB>percent right (whole)\n"
            "      cell<TAB>quiz kind<TAB>form label<TAB>answers<TAB>right<TAB>percent right\n"
            "      (the ten weakest grammar cells, lowest accuracy first)",
            lexibor::tool::runStats},
};

// Every command's usage goes to stderr. The return value 2 is what main exits with for a missing
// or unknown command.
int printUsage() {
    std::cerr << "usage: lexibor-list COMMAND ARGUMENTS\ncommands:\n";
    for (const Command& command : commands) {
        std::cerr << "  " << command.usage << '\n';
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // There is no command name at all, only the program name.
    if (argc < 2) {
        return printUsage();
    }
    // argv[0] and the command name are dropped. The vector lives until the command returns, so the
    // Arguments the command gets stay valid throughout.
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    for (const Command& command : commands) {
        // This is an exact, case-sensitive comparison of the name with the C string.
        if (command.name == argv[1]) {
            return command.run(arguments);
        }
    }
    // The unknown name is echoed before the full list of commands.
    std::cerr << "lexibor-list: unknown command '" << argv[1] << "'\n";
    return printUsage();
}

#pragma once

// Subcommands of lexibor-list. Each takes the arguments after its own name and returns the
// process exit status; output goes to stdout, errors to stderr.

#include <span>
#include <string>

namespace lexibor::tool {

using Arguments = std::span<const std::string>;

// list_commands.cpp: create, check, merge, import, export, words, check-forms
int runCreate(Arguments arguments);
int runCheck(Arguments arguments);
int runMerge(Arguments arguments);
int runImport(Arguments arguments);
int runExport(Arguments arguments);
int runWords(Arguments arguments);
int runBackups(Arguments arguments);
int runCheckForms(Arguments arguments);

// guess_command.cpp: guess noun|adjective|verb
int runGuess(Arguments arguments);

// word_commands.cpp: numeral, ordinal, decline, each with --accepted
int runNumeral(Arguments arguments);
int runOrdinal(Arguments arguments);
int runDecline(Arguments arguments);

// quiz_command.cpp: quiz FILE TYPE [--option KEY=VALUE]...
int runQuiz(Arguments arguments);

// memory_commands.cpp: due FILE [--on YYYY-MM-DD] (the due words, one per line: Word_ID, Russian,
// direction, due date and the chance of recall on that day, tab-separated); history FILE (every
// answer as CSV, oldest first); stats FILE [--on YYYY-MM-DD] (totals, accuracy by quiz kind and the
// ten weakest grammar cells, one tab-separated record a line)
int runDue(Arguments arguments);
int runHistory(Arguments arguments);
int runStats(Arguments arguments);

} // namespace lexibor::tool

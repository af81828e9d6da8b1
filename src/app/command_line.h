#pragma once

// The program's command line: `lexibor [options] [FILE]`. Qt's own options (such as -platform)
// are taken by the application object before these are read.

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

namespace lexibor::app {

struct StartRequest {
    QString listPath;              // the list to open at start, absolute; empty for none
    std::optional<int> exitStatus; // set when the program ends at once with this status
};

// Reads the arguments (the program's name first). --help and --version print to `out` and end
// the program with status 0; an unknown option or more than one file prints the fault and the
// usage line to `err` and ends it with status 2.
StartRequest readCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

} // namespace lexibor::app

#include "commands.h"

#include <iostream>

namespace lexibor::tool {

namespace {
int notYet(const char* name) {
    std::cerr << "lexibor-list: " << name << " is not available yet\n";
    return 1;
}
} // namespace

int runCreate(Arguments) { return notYet("create"); }
int runCheck(Arguments) { return notYet("check"); }
int runMerge(Arguments) { return notYet("merge"); }
int runImport(Arguments) { return notYet("import"); }
int runExport(Arguments) { return notYet("export"); }
int runWords(Arguments) { return notYet("words"); }

} // namespace lexibor::tool

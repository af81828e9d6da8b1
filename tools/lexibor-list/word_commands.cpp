#include "commands.h"

#include <iostream>

namespace lexibor::tool {

namespace {
int notYet(const char* name) {
    std::cerr << "lexibor-list: " << name << " is not available yet\n";
    return 1;
}
} // namespace

int runNumeral(Arguments) { return notYet("numeral"); }
int runOrdinal(Arguments) { return notYet("ordinal"); }
int runDecline(Arguments) { return notYet("decline"); }

} // namespace lexibor::tool

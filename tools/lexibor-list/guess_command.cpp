#include "commands.h"

#include <iostream>

namespace lexibor::tool {

int runGuess(Arguments) {
    std::cerr << "lexibor-list: guess is not available yet\n";
    return 2;
}

} // namespace lexibor::tool

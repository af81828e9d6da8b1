#pragma once

// A fault in a file brought in from another program, at a line counted from 1. The message says
// what is wrong (and, for an XML document, in which element); the caller adds the file's name.

#include <stdexcept>
#include <string>

namespace lexibor::exchange {

class SourceError : public std::runtime_error {
  public:
    SourceError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

} // namespace lexibor::exchange

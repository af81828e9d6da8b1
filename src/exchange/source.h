#pragma once

// Words brought in from another program's file, and the faults such a file can have.

#include "store/word_rows.h"

#include <stdexcept>
#include <string>

namespace lexibor::exchange {

struct SourceWord {
    int line = 0; // where the word's record starts in the file, counted from 1
    store::WordRow word;
};

// A fault in the file at a line counted from 1. The message says what is wrong (and, for an XML
// document, in which element); the caller adds the file's name.

class SourceError : public std::runtime_error {
  public:
    SourceError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

} // namespace lexibor::exchange

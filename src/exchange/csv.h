#pragma once

// Comma-separated values as RFC 4180 lays them out: fields separated by commas, records by line
// breaks (CRLF or LF), and a field in double quotes may hold commas, line breaks and doubled
// quotes. The text is UTF-8; a leading byte-order mark is skipped.

#include "exchange/source.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace lexibor::exchange {

struct CsvRecord {
    int line = 0; // the line the record starts on, counted from 1
    std::vector<std::string> fields;
};

// Reads the records of a text one at a time, holding only a block of the text and the record
// at hand, so a file of any length is read in the same little memory. Empty lines hold no
// record. The faults it reports are those of the whole text in this order: the first bytes
// that are not UTF-8, wherever they are, then the first broken quoting.
class CsvReader {
  public:
    explicit CsvReader(std::istream& text);

    // The next record, or nothing after the last. Throws SourceError for a fault of the text.
    std::optional<CsvRecord> next();
    // Reads the records left without keeping them, to find a fault of the text that comes
    // before a fault the caller found in a record.
    void checkRest();

  private:
    int peek(std::size_t ahead = 0);
    bool fill();
    void checkUtf8(bool atEnd);
    bool atLineBreak();
    void skipLineBreak();
    CsvRecord record();
    std::string quotedField();
    std::string plainField();
    [[noreturn]] void failQuoting(int line, const std::string& message);

    std::istream& text_;
    std::string buffer_;       // a block of the text, from the position on
    std::size_t position_ = 0; // the next byte to read in the buffer
    std::size_t checked_ = 0;  // bytes of the buffer known to be UTF-8
    int checkedLine_ = 1;      // the line of the first byte not yet checked
    bool ended_ = false;       // the whole text is in the buffer
    bool started_ = false;     // a leading byte-order mark has been looked for
    int line_ = 1;
    std::size_t lastFieldCount_ = 0; // the fields of the last record: room made for the next
};

// One record ending in CRLF, each field quoted when it holds a comma, a quote or a line break.
// A field of a tab-separated line, with the characters that would break the line escaped as
// tab-separated text conventionally escapes them: backslash as \\, TAB as \t, line feed as \n,
// carriage return as \r and NUL as \0.
std::string tsvField(std::string_view text);

std::string csvLine(std::span<const std::string> fields);

} // namespace lexibor::exchange

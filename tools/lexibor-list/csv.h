#pragma once

// Comma-separated values as RFC 4180 lays them out: fields separated by commas, records by line
// breaks (CRLF or LF), and a field in double quotes may hold commas, line breaks and doubled
// quotes. The text is UTF-8; a leading byte-order mark is skipped.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lexibor::tool {

// A fault in a file's text, at a line counted from 1.
class CsvError : public std::runtime_error {
  public:
    CsvError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

struct CsvRecord {
    int line = 0; // the line the record starts on, counted from 1
    std::vector<std::string> fields;
};

// Every record of the text, skipping empty lines. Throws CsvError for broken quoting or for
// bytes that are not UTF-8.
std::vector<CsvRecord> readCsv(std::string_view text);

// One record ending in CRLF, each field quoted when it holds a comma, a quote or a line break.
// A field of a tab-separated line, with the characters that would break the line escaped as
// tab-separated text conventionally escapes them: backslash as \\, TAB as \t, line feed as \n,
// carriage return as \r and NUL as \0.
std::string tsvField(std::string_view text);

std::string csvLine(std::span<const std::string> fields);

} // namespace lexibor::tool

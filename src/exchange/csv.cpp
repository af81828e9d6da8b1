#include "exchange/csv.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

// ICU's UTF-8 macros cast in the C style; the warning is about them, not about this file.
#pragma GCC diagnostic ignored "-Wold-style-cast"

namespace lexibor::exchange {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t blockSize = 64 * 1024;
// The longest UTF-8 sequence: a block may end inside one.
constexpr std::int32_t longestSequence = 4;

// Fields holding a separator, a quote or a line break are quoted, as CSV requires; so are
// fields holding a TAB or a NUL, so that they stand out as one field to any reader.
bool needsQuotes(std::string_view field) {
    return field.find_first_of(std::string_view(",\"\r\n\t\0", 6)) != std::string_view::npos;
}

std::string inQuotes(std::string_view field) {
    std::string out = "\"";
    for (const char c : field) {
        out += c == '"' ? "\"\"" : std::string(1, c);
    }
    return out + '"';
}

} // namespace

CsvReader::CsvReader(std::istream& text) : text_(text) {}

std::optional<CsvRecord> CsvReader::next() {
    while (peek() >= 0) {
        if (!atLineBreak()) {
            return record();
        }
        skipLineBreak(); // an empty line holds no record
    }
    return std::nullopt;
}

void CsvReader::checkRest() {
    while (next()) {
    }
}

// The byte `ahead` places past the position, or -1 past the end of the text.
int CsvReader::peek(std::size_t ahead) {
    while (position_ + ahead >= buffer_.size()) {
        if (!fill()) {
            return -1;
        }
    }
    return static_cast<unsigned char>(buffer_[position_ + ahead]);
}

// Reads the next block of the text, dropping the bytes already read and checked. False at the
// end of the text, once every byte has been checked.
bool CsvReader::fill() {
    if (ended_) {
        return false;
    }
    if (const std::size_t done = std::min(position_, checked_); done >= buffer_.size() / 2) {
        buffer_.erase(0, done);
        position_ -= done;
        checked_ -= done;
    }
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + blockSize);
    text_.read(buffer_.data() + kept, static_cast<std::streamsize>(blockSize));
    const auto read = static_cast<std::size_t>(text_.gcount());
    buffer_.resize(kept + read);
    if (text_.bad()) {
        throw std::runtime_error("the text could not be read");
    }
    ended_ = read < blockSize;
    if (!started_) {
        started_ = true;
        if (std::string_view(buffer_).starts_with(byteOrderMark)) {
            position_ = checked_ = byteOrderMark.size();
        }
    }
    checkUtf8(ended_);
    return read > 0;
}

// Checks the bytes read since the last check. A sequence cut short by the end of the block is
// checked with the next block.
void CsvReader::checkUtf8(bool atEnd) {
    const auto length = static_cast<std::int32_t>(buffer_.size());
    auto index = static_cast<std::int32_t>(checked_);
    while (index < length) {
        const std::int32_t start = index;
        UChar32 codePoint = 0;
        U8_NEXT(buffer_.data(), index, length, codePoint);
        if (codePoint < 0) {
            if (!atEnd && length - start < longestSequence) {
                checked_ = static_cast<std::size_t>(start);
                return;
            }
            throw SourceError(checkedLine_, "the text is not UTF-8");
        }
        checkedLine_ += codePoint == '\n' ? 1 : 0;
    }
    checked_ = static_cast<std::size_t>(index);
}

bool CsvReader::atLineBreak() {
    const int c = peek();
    return c == '\n' || (c == '\r' && peek(1) == '\n');
}

void CsvReader::skipLineBreak() {
    position_ += peek() == '\r' ? 2 : 1;
    ++line_;
}

CsvRecord CsvReader::record() {
    CsvRecord record{line_, {}};
    record.fields.reserve(lastFieldCount_);
    while (true) {
        record.fields.push_back(peek() == '"' ? quotedField() : plainField());
        lastFieldCount_ = record.fields.size();
        if (peek() < 0) {
            return record;
        }
        if (atLineBreak()) {
            skipLineBreak();
            return record;
        }
        ++position_; // the comma before the next field
    }
}

std::string CsvReader::quotedField() {
    const int opened = line_;
    std::string field;
    ++position_;
    while (true) {
        const int c = peek();
        if (c < 0) {
            failQuoting(opened, "a quoted field is not closed");
        }
        if (c == '"') {
            if (peek(1) != '"') {
                ++position_;
                break;
            }
            ++position_; // a doubled quote stands for one
        }
        line_ += c == '\n' ? 1 : 0;
        field += static_cast<char>(c);
        ++position_;
    }
    if (const int after = peek(); after >= 0 && after != ',' && !atLineBreak()) {
        failQuoting(line_, "text follows a closing quote");
    }
    return field;
}

namespace {

bool mayEndPlainField(char byte) {
    return byte == ',' || byte == '"' || byte == '\r' || byte == '\n';
}

} // namespace

// Copies the bytes up to the next one that may end the field as one run of the buffer.
std::string CsvReader::plainField() {
    std::string field;
    for (int c = peek(); c >= 0 && c != ',' && !atLineBreak(); c = peek()) {
        if (c == '"') {
            failQuoting(line_, "a quote inside a field that is not in quotes");
        }
        const auto from = buffer_.begin() + static_cast<std::ptrdiff_t>(position_);
        const auto end = std::find_if(from + 1, buffer_.end(), mayEndPlainField);
        field.append(from, end);
        position_ = static_cast<std::size_t>(end - buffer_.begin());
    }
    return field;
}

// Bytes that are not UTF-8 anywhere in the text are the fault to report before broken quoting.
void CsvReader::failQuoting(int line, const std::string& message) {
    do {
        position_ = buffer_.size();
    } while (fill());
    throw SourceError(line, message);
}

std::string tsvField(std::string_view text) {
    std::string field;
    field.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            field += "\\\\";
            break;
        case '\t':
            field += "\\t";
            break;
        case '\n':
            field += "\\n";
            break;
        case '\r':
            field += "\\r";
            break;
        case '\0':
            field += "\\0";
            break;
        default:
            field += c;
        }
    }
    return field;
}

std::string csvLine(std::span<const std::string> fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += i == 0 ? "" : ",";
        line += needsQuotes(fields[i]) ? inQuotes(fields[i]) : fields[i];
    }
    return line + "\r\n";
}

} // namespace lexibor::exchange

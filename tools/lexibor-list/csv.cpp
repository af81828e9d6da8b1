#include "csv.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstddef>

// ICU's UTF-8 macros cast in the C style; the warning is about them, not about this file.
#pragma GCC diagnostic ignored "-Wold-style-cast"

namespace lexibor::tool {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Offset of the first byte that does not belong to a well-formed UTF-8 sequence, or npos.
std::size_t firstInvalidUtf8(std::string_view text) {
    const auto length = static_cast<int32_t>(text.size());
    int32_t index = 0;
    while (index < length) {
        const int32_t start = index;
        UChar32 codePoint = 0;
        U8_NEXT(text.data(), index, length, codePoint);
        if (codePoint < 0) {
            return static_cast<std::size_t>(start);
        }
    }
    return std::string_view::npos;
}

void requireUtf8(std::string_view text) {
    const std::size_t invalid = firstInvalidUtf8(text);
    if (invalid != std::string_view::npos) {
        const auto line =
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(invalid), '\n');
        throw CsvError(static_cast<int>(line) + 1, "the text is not UTF-8");
    }
}

// Walks the text once, record by record, counting lines as it goes.
class CsvReader {
  public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    std::vector<CsvRecord> records() {
        std::vector<CsvRecord> records;
        while (!atEnd()) {
            if (atLineBreak()) {
                skipLineBreak(); // an empty line holds no record
            } else {
                records.push_back(record());
            }
        }
        return records;
    }

  private:
    bool atEnd() const { return position_ >= text_.size(); }
    char current() const { return text_[position_]; }
    bool at(std::string_view what) const { return text_.substr(position_).starts_with(what); }
    bool atLineBreak() const { return at("\n") || at("\r\n"); }

    void skipLineBreak() {
        position_ += current() == '\r' ? 2 : 1;
        ++line_;
    }

    CsvRecord record() {
        CsvRecord record{line_, {}};
        while (true) {
            record.fields.push_back(!atEnd() && current() == '"' ? quotedField() : plainField());
            if (atEnd()) {
                return record;
            }
            if (atLineBreak()) {
                skipLineBreak();
                return record;
            }
            ++position_; // the comma before the next field
        }
    }

    std::string quotedField() {
        const int opened = line_;
        std::string field;
        ++position_;
        while (true) {
            if (atEnd()) {
                throw CsvError(opened, "a quoted field is not closed");
            }
            if (at("\"\"")) {
                field += '"';
                position_ += 2;
            } else if (current() == '"') {
                ++position_;
                break;
            } else {
                line_ += current() == '\n' ? 1 : 0;
                field += text_[position_++];
            }
        }
        if (!atEnd() && current() != ',' && !atLineBreak()) {
            throw CsvError(line_, "text follows a closing quote");
        }
        return field;
    }

    std::string plainField() {
        const std::size_t start = position_;
        while (!atEnd() && current() != ',' && !atLineBreak()) {
            if (current() == '"') {
                throw CsvError(line_, "a quote inside a field that is not in quotes");
            }
            ++position_;
        }
        return std::string(text_.substr(start, position_ - start));
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
};

// Fields holding a separator, a quote or a line break are quoted, as CSV requires; so are
// fields holding a TAB or a NUL, so that they stand out as one field to any reader.
bool needsQuotes(std::string_view field) {
    return field.find_first_of(std::string_view(",\"\r\n\t\0", 6)) != std::string_view::npos;
}

std::string quoted(std::string_view field) {
    std::string out = "\"";
    for (const char c : field) {
        out += c == '"' ? "\"\"" : std::string(1, c);
    }
    return out + '"';
}

} // namespace

std::vector<CsvRecord> readCsv(std::string_view text) {
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    requireUtf8(text);
    return CsvReader(text).records();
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
        line += needsQuotes(fields[i]) ? quoted(fields[i]) : fields[i];
    }
    return line + "\r\n";
}

} // namespace lexibor::tool

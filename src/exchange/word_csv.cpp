/*
 * Converts between word rows and CSV records whose header names columns: the three master columns
 * plus non-key columns of any word class's detail table. A WordCsvLayout is made either from a
 * checked header, for import, or from every column, for export. For each detail table it
 * precomputes the table column found at each header position. toWord checks a record and builds a
 * WordRow, and toFields lays a row out by the same header. CsvWordSource reads the header while it
 * is constructed and one word per next(). On a fault in a record or the header, it first reads the
 * rest of the text, so that a fault of the text itself is reported instead.
 */
#include "exchange/word_csv.h"

#include "store/schema.h"
#include "text/letters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>
#include <type_traits>

namespace lexibor::exchange {
namespace {

using store::Column;
using store::ColumnKind;
using store::TableDefinition;

// Every header must name these three columns, which fill a word's master fields.
constexpr std::array<std::string_view, 3> masterNames{"Russian", "English", "WordType"};

const TableDefinition& masterTable() {
    for (const TableDefinition& table : store::listTables()) {
        if (table.name == "Master") {
            return table;
        }
    }
    throw std::logic_error("the schema has no Master table");
}

bool isDetailTable(const TableDefinition& table) {
    // Tables with a relation are the word classes' detail tables.
    return !table.relation.empty();
}

bool isDetailColumnName(std::string_view name) {
    for (const TableDefinition& table : store::listTables()) {
        const Column* column = isDetailTable(table) ? store::findColumn(table, name) : nullptr;
        // Key columns are never named by a header, since their values are not taken from the file.
        if (column && column->kind != ColumnKind::Key) {
            return true;
        }
    }
    return false;
}

std::string quotedText(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string checkedText(const Column& column, const std::string& cell, int line) {
    // The cell's text::letterCount is compared with the column's size, and the message quotes the
    // cell.
    if (text::letterCount(cell) > static_cast<std::size_t>(column.size)) {
        throw SourceError(line, std::string(column.name) + " is longer than " +
                                    std::to_string(column.size) + " letters: " + quotedText(cell));
    }
    return cell;
}

std::int64_t checkedNumber(const Column& column, const std::string& cell, int line) {
    const bool wide = column.kind == ColumnKind::Int32;
    // Int32 columns take the 32-bit range, and every other number column the 16-bit one. For
    // example, "40000" is rejected by a 16-bit column because it is above 32767.
    const std::int64_t lowest =
        wide ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int16_t>::min();
    const std::int64_t highest =
        wide ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int16_t>::max();
    std::int64_t number = 0;
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, number);
    // The whole cell must be digits with an optional leading minus: " 5", "5 " and "+5" all fail,
    // because from_chars stops early or rejects them. Values beyond 64 bits fail with an error
    // code.
    if (error != std::errc() || stop != end || number < lowest || number > highest) {
        throw SourceError(line, std::string(column.name) + " is not a whole number from " +
                                    std::to_string(lowest) + " to " + std::to_string(highest) +
                                    ": " + quotedText(cell));
    }
    return number;
}

// A cell as the value of its column: an empty cell is empty text, or null in a number column.
store::FieldValue fieldValue(const Column& column, const std::string& cell, int line) {
    if (column.kind == ColumnKind::Text) {
        return checkedText(column, cell, line);
    }
    // Reached only for number columns; text columns keep an empty cell as empty text.
    if (cell.empty()) {
        return std::monostate{};
    }
    return checkedNumber(column, cell, line);
}

std::string cellText(const store::FieldValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else {
                // Numbers are written in decimal, the form checkedNumber reads back.
                return std::to_string(held);
            }
        },
        value);
}

} // namespace

WordCsvLayout::WordCsvLayout(std::vector<std::string> names) : names_(std::move(names)) {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // emplace keeps the first position of a repeated name, so a duplicate shows as fewer
        // positions than names. fromHeader relies on this.
        positions_.emplace(names_[i], i);
        isMaster_.push_back(isMasterColumn(i));
    }
    for (const TableDefinition& table : store::listTables()) {
        if (!isDetailTable(table)) {
            continue;
        }
        ClassColumns columns{&table, {}};
        for (std::size_t i = 0; i < names_.size(); ++i) {
            // Master positions and names the table lacks map to nullptr. toWord reads each table's
            // vector by header position.
            columns.byPosition.push_back(isMaster_[i] ? nullptr
                                                      : store::findColumn(table, names_[i]));
        }
        classColumns_.push_back(std::move(columns));
    }
}

WordCsvLayout WordCsvLayout::everyColumn() {
    // Master columns come first, then each detail table's non-key columns in table order. A name
    // shared by several tables appears once.
    std::vector<std::string> names(masterNames.begin(), masterNames.end());
    for (const TableDefinition& table : store::listTables()) {
        if (!isDetailTable(table)) {
            continue;
        }
        for (const Column& column : table.columns) {
            if (column.kind != ColumnKind::Key &&
                std::find(names.begin(), names.end(), column.name) == names.end()) {
                names.emplace_back(column.name);
            }
        }
    }
    return WordCsvLayout(std::move(names));
}

WordCsvLayout WordCsvLayout::fromHeader(const CsvRecord& header) {
    WordCsvLayout layout(header.fields);
    // For example, "Russian,English,WordType,Russian" gives three positions for four names.
    if (layout.positions_.size() != header.fields.size()) {
        throw SourceError(header.line, "a column is named twice in the header");
    }
    for (const std::string_view name : masterNames) {
        if (!layout.positions_.contains(name)) {
            throw SourceError(header.line, "the header has no " + std::string(name) + " column");
        }
    }
    for (std::size_t i = 0; i < layout.names_.size(); ++i) {
        // Each non-master name must be a non-key column of at least one detail table, though not
        // of every class.
        if (!layout.isMasterColumn(i) && !isDetailColumnName(layout.names_[i])) {
            throw SourceError(header.line,
                              quotedText(layout.names_[i]) + " is not a column of any word class");
        }
    }
    return layout;
}

bool WordCsvLayout::isMasterColumn(std::size_t position) const {
    return std::find(masterNames.begin(), masterNames.end(), names_[position]) != masterNames.end();
}

store::WordRow WordCsvLayout::toWord(const CsvRecord& record) const {
    const std::vector<std::string>& cells = record.fields;
    // Each record must have exactly as many fields as the header, e.g. 5 fields against a 6-name
    // header is a fault.
    if (cells.size() != names_.size()) {
        throw SourceError(record.line, std::to_string(cells.size()) +
                                           " fields where the header has " +
                                           std::to_string(names_.size()));
    }
    const TableDefinition& master = masterTable();
    auto masterCell = [&](std::string_view name) {
        return checkedText(*store::findColumn(master, name), cells[position(name)], record.line);
    };
    store::WordRow word{
        0, masterCell("Russian"), masterCell("English"), masterCell("WordType"), {}};

    const TableDefinition* table = store::detailTableFor(word.wordType);
    // columnsOf matches by address. This loop dereferences the result only after a filled cell and
    // an existing table are seen, since the check below throws otherwise.
    const std::vector<const Column*>* columns = columnsOf(table);
    bool anyFilled = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (isMaster_[i] || cells[i].empty()) {
            continue;
        }
        anyFilled = true;
        // For example, a class with no detail table but a filled GenSing cell is a fault, not a
        // silently dropped form.
        if (!table) {
            throw SourceError(record.line, "the word class " + quotedText(word.wordType) +
                                               " has no forms, but " + names_[i] + " is filled");
        }
        if (!(*columns)[i]) {
            throw SourceError(record.line,
                              names_[i] + " is not a column of " + std::string(table->name));
        }
    }
    // A word gets a detail row only when the row gives it at least one form or code.
    for (std::size_t i = 0; anyFilled && i < cells.size(); ++i) {
        // Every column of the class present in the header is written once any cell is filled, the
        // empty ones included as empty text or null.
        if (const Column* column = (*columns)[i]) {
            word.details.push_back({column, fieldValue(*column, cells[i], record.line)});
        }
    }
    return word;
}

// The detail columns by position of a word class's table; nullptr for a class without one.
const std::vector<const Column*>* WordCsvLayout::columnsOf(const TableDefinition* table) const {
    // Compares addresses, so the table must be one of the definitions store::listTables returns.
    for (const ClassColumns& columns : classColumns_) {
        if (columns.table == table) {
            return &columns.byPosition;
        }
    }
    return nullptr;
}

std::vector<std::string> WordCsvLayout::toFields(const store::WordRow& word) const {
    std::vector<std::string> cells(names_.size());
    cells[position("Russian")] = word.russian;
    cells[position("English")] = word.english;
    cells[position("WordType")] = word.wordType;
    for (const store::DetailField& field : word.details) {
        // A detail field is placed by its column's name. Fields whose name the header lacks are
        // left out.
        if (const auto found = positions_.find(field.column->name); found != positions_.end()) {
            cells[found->second] = cellText(field.value);
        }
    }
    return cells;
}

std::size_t writeWordsCsv(const store::Database& database, std::ostream& out) {
    const WordCsvLayout layout = WordCsvLayout::everyColumn();
    // The header comes first, and the returned count covers only the word lines after it.
    out << csvLine(layout.header());
    std::size_t written = 0;
    store::forEachWord(database, [&](const store::WordRow& word) {
        out << csvLine(layout.toFields(word));
        ++written;
    });
    return written;
}

CsvWordSource::CsvWordSource(std::istream& text, std::int64_t size)
    : text_(text), size_(size), reader_(text), layout_(readLayout()) {}

WordCsvLayout CsvWordSource::readLayout() {
    const std::optional<CsvRecord> header = reader_.next();
    if (!header) {
        // An empty text, or one whose only lines are empty, lacks even a header.
        throw SourceError(1, "the header row is missing");
    }
    try {
        return WordCsvLayout::fromHeader(*header);
    } catch (const SourceError&) {
        // Reading on lets a fault of the text anywhere in it, bad UTF-8 or broken quoting, be
        // thrown in place of the header fault. Only a text without such a fault rethrows the
        // original.
        reader_.checkRest();
        throw;
    }
}

std::optional<SourceWord> CsvWordSource::next() {
    const std::optional<CsvRecord> record = reader_.next();
    if (!record) {
        return std::nullopt;
    }
    try {
        return SourceWord{record->line, layout_.toWord(*record)};
    } catch (const SourceError&) {
        // As for the header: a fault of the text anywhere in the rest takes precedence over this
        // record's fault.
        reader_.checkRest();
        throw;
    }
}

void CsvWordSource::checkRest() {
    // Converts every remaining record and drops it, throwing at the first fault.
    while (next()) {
    }
}

ReadPosition CsvWordSource::position() const {
    // The reader holds a block of text ahead of the record at hand, so this is how far the stream
    // has been read. Once the stream is no longer good, for example at its end, or when tellg
    // fails, the full size is reported. Values are clamped to size_.
    const std::streamoff read = text_.good() ? static_cast<std::streamoff>(text_.tellg()) : -1;
    return {read < 0 ? size_ : std::min<std::int64_t>(read, size_), size_};
}

} // namespace lexibor::exchange

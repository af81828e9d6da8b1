#pragma once

// How words travel in CSV: the header row names the columns — Russian, English and WordType,
// then columns of the detail tables by name — and every further record is one word. A column
// name in the header serves each word class that has a column of that name.

#include "exchange/csv.h"
#include "exchange/word_import.h"
#include "store/word_rows.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lexibor::exchange {

class WordCsvLayout {
  public:
    // Russian, English, WordType, then every detail column once, in table order.
    static WordCsvLayout everyColumn();
    // The layout an import file's header names. Throws SourceError for a required name that is
    // missing, a name given twice, or a name that is no column of any word class.
    static WordCsvLayout fromHeader(const CsvRecord& header);

    const std::vector<std::string>& header() const { return names_; }

    // The word a record holds. Throws SourceError, at the record's line, for a row that cannot be
    // stored as it is.
    store::WordRow toWord(const CsvRecord& record) const;
    std::vector<std::string> toFields(const store::WordRow& word) const;

  private:
    // The columns of one word class's detail table, by their position in the layout: null at
    // the positions that are no column of that table.
    struct ClassColumns {
        const store::TableDefinition* table;
        std::vector<const store::Column*> byPosition;
    };

    explicit WordCsvLayout(std::vector<std::string> names);

    std::size_t position(std::string_view name) const { return positions_.find(name)->second; }
    bool isMasterColumn(std::size_t position) const;
    const std::vector<const store::Column*>* columnsOf(const store::TableDefinition* table) const;

    std::vector<std::string> names_;
    std::map<std::string, std::size_t, std::less<>> positions_;
    // Worked out once from the names, so that a record is read without looking columns up.
    std::vector<bool> isMaster_;
    std::vector<ClassColumns> classColumns_;
};

// Writes every word of the list, in key order, as CSV: the header of every column, then one
// record per word. Returns the number of words written.
std::size_t writeWordsCsv(const store::Database& database, std::ostream& out);

// The words of a CSV text, read as the import goes: the header when made, then one record at a
// time. The fault reported is the first of the text, its header and its records, in that order,
// whatever the order they are found in.
class CsvWordSource : public WordSource {
  public:
    // `size` is the text's length in bytes, for progress. Throws SourceError for a missing or
    // wrong header.
    CsvWordSource(std::istream& text, std::int64_t size);

    std::optional<SourceWord> next() override;
    void checkRest() override;
    ReadPosition position() const override;

  private:
    WordCsvLayout readLayout();

    std::istream& text_;
    std::int64_t size_;
    CsvReader reader_;
    WordCsvLayout layout_;
};

} // namespace lexibor::exchange

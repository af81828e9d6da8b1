#pragma once

// How words travel in CSV: the header row names the columns — Russian, English and WordType,
// then columns of the detail tables by name — and every further record is one word. A column
// name in the header serves each word class that has a column of that name.

#include "csv.h"
#include "store/word_rows.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace lexibor::tool {

class WordCsvLayout {
  public:
    // Russian, English, WordType, then every detail column once, in table order.
    static WordCsvLayout everyColumn();
    // The layout an import file's header names. Throws CsvError for a required name that is
    // missing, a name given twice, or a name that is no column of any word class.
    static WordCsvLayout fromHeader(const CsvRecord& header);

    const std::vector<std::string>& header() const { return names_; }

    // The word a record holds. Throws CsvError, at the record's line, for a row that cannot be
    // stored as it is.
    store::WordRow toWord(const CsvRecord& record) const;
    std::vector<std::string> toFields(const store::WordRow& word) const;

  private:
    explicit WordCsvLayout(std::vector<std::string> names);

    std::size_t position(std::string_view name) const { return positions_.find(name)->second; }
    bool isMasterColumn(std::size_t position) const;

    std::vector<std::string> names_;
    std::map<std::string, std::size_t, std::less<>> positions_;
};

} // namespace lexibor::tool

#pragma once

// The words of a file another program wrote, read by the kind of file its name gives: a KDE
// vocabulary document (".kvtml") whole, since its words are known only at the document's end,
// and anything else as CSV, one record at a time.

#include "exchange/word_csv.h"
#include "exchange/word_import.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace lexibor::exchange {

class WordFile {
  public:
    // Opens the file and reads a document whole, or a CSV header. Throws std::runtime_error when
    // the file cannot be read, and SourceError for a fault of the document or the header.
    explicit WordFile(const std::filesystem::path& path);
    WordFile(const WordFile&) = delete;
    WordFile& operator=(const WordFile&) = delete;

    WordSource& words();

  private:
    std::ifstream in_;
    std::vector<SourceWord> document_;
    std::optional<ReadWords> documentWords_;
    std::optional<CsvWordSource> csvWords_;
};

} // namespace lexibor::exchange

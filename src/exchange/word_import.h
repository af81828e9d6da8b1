#pragma once

// Adding words read from another program's file to an open list: all of them or, when the list
// refuses one or the learner cancels, none, while whatever the list had pending before stays
// pending.

#include "exchange/source.h"
#include "store/list_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace lexibor::exchange {

class ImportCancelled : public std::runtime_error {
  public:
    ImportCancelled() : std::runtime_error("the import was cancelled") {}
};

struct ImportControl {
    store::Progress progress;        // how much of the file is read, reported after each word
    std::function<bool()> cancelled; // asked between words; true stops the import
};

// Whether the file is a KDE vocabulary document, by its name (".kvtml" in any letter case).
bool isKvtmlFile(const std::filesystem::path& path);

// How far the reading of a file has come: `done` of `total`, in a unit of the source's choosing.
struct ReadPosition {
    std::int64_t done = 0;
    std::int64_t total = 0;
};

// Words read one at a time from another program's file.
class WordSource {
  public:
    virtual ~WordSource() = default;

    // The next word, or nothing after the last. Throws SourceError for a fault of the file.
    virtual std::optional<SourceWord> next() = 0;
    // Reads the rest of the file once the list has refused a word, and throws the first fault
    // of the file found there: a fault of the file is reported before one of the list.
    virtual void checkRest() = 0;
    virtual ReadPosition position() const = 0;
};

// Words already read, such as those of a whole document.
class ReadWords : public WordSource {
  public:
    explicit ReadWords(const std::vector<SourceWord>& words) : words_(words) {}

    std::optional<SourceWord> next() override;
    void checkRest() override {}
    ReadPosition position() const override;

  private:
    const std::vector<SourceWord>& words_;
    std::size_t next_ = 0;
};

// Adds the words as they are read, in their order, and returns how many were added. Throws
// SourceError for a fault of the file or, at the word's line, when the list refuses a word, and
// ImportCancelled when cancelled; the list is then as it was.
std::size_t addWords(store::Database& database, WordSource& words,
                     const ImportControl& control = {});
std::size_t addWords(store::Database& database, const std::vector<SourceWord>& words,
                     const ImportControl& control = {});

} // namespace lexibor::exchange

#pragma once

// Adding words read from another program's file to an open list: all of them or, when the list
// refuses one or the learner cancels, none, while whatever the list had pending before stays
// pending.

#include "exchange/source.h"
#include "store/list_file.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

namespace lexibor::exchange {

class ImportCancelled : public std::runtime_error {
  public:
    ImportCancelled() : std::runtime_error("the import was cancelled") {}
};

struct ImportControl {
    store::Progress progress;        // words added of all, reported as the count moves on
    std::function<bool()> cancelled; // asked between words; true stops the import
};

// Whether the file is a KDE vocabulary document, by its name (".kvtml" in any letter case).
bool isKvtmlFile(const std::filesystem::path& path);

// Adds the words in their order and returns how many were added. Throws SourceError at the
// word's line when the list refuses a word, and ImportCancelled when cancelled; the list is then
// as it was.
std::size_t addWords(store::Database& database, const std::vector<SourceWord>& words,
                     const ImportControl& control = {});

} // namespace lexibor::exchange

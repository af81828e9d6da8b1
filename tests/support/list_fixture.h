#pragma once

// Small list files built by the real code, for store and tool tests.

#include "store/list_file.h"
#include "store/sqlite.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace lexibor::testing {

// Adds a word to an open database and returns its key.
inline std::int64_t addWord(store::Database& database, std::string_view russian,
                            std::string_view english, std::string_view wordType) {
    database.prepare("INSERT INTO Master (Russian, English, WordType) VALUES (?1, ?2, ?3)")
        .bind(1, russian)
        .bind(2, english)
        .bind(3, wordType)
        .run();
    return database.lastInsertId();
}

inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace lexibor::testing

#pragma once

// Simulated disk damage to a list file: one byte in the middle of a page turned over, which the
// engine's page check then refuses to read.

#include "store/schema.h"
#include "store/sqlite.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace lexibor::testing {

inline std::int64_t pageSize(const std::filesystem::path& path) {
    const store::Database database(path, store::Database::Mode::ReadWrite, store::kListKey);
    return database.queryInteger("PRAGMA page_size").value_or(1024);
}

// The first page of a table or an index.
inline std::int64_t rootPageOf(const std::filesystem::path& path, std::string_view name) {
    const store::Database database(path, store::Database::Mode::ReadWrite, store::kListKey);
    store::Statement root = database.prepare("SELECT rootpage FROM sqlite_master WHERE name = ?1");
    return root.bind(1, name).step() ? root.integer(0) : 0;
}

inline void flipByteInPage(const std::filesystem::path& path, std::int64_t page) {
    const std::int64_t size = pageSize(path);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg((page - 1) * size + size / 2);
    char byte = 0;
    file.get(byte);
    file.seekp((page - 1) * size + size / 2);
    file.put(static_cast<char>(~byte));
}

} // namespace lexibor::testing

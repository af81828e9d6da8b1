/*
 * Opens the file once and keeps one of two readers over it: the KVTML document read whole and
 * served from memory, or a CSV reader that streams from the same open stream.
 */
#include "exchange/word_file.h"

#include "exchange/kvtml.h"

#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace lexibor::exchange {

WordFile::WordFile(const std::filesystem::path& path) : in_(path, std::ios::binary) {
    if (!in_) {
        throw std::runtime_error("cannot read " + path.string());
    }
    if (isKvtmlFile(path)) {
        document_ = readKvtml(in_);
        documentWords_.emplace(document_);
        return;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A size that cannot be read becomes 0.
    csvWords_.emplace(in_, error ? 0 : static_cast<std::int64_t>(size));
}

WordSource& WordFile::words() {
    if (documentWords_) {
        return *documentWords_;
    }
    return *csvWords_;
}

} // namespace lexibor::exchange

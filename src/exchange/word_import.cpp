#include "exchange/word_import.h"

#include "text/letters.h"

namespace lexibor::exchange {

bool isKvtmlFile(const std::filesystem::path& path) {
    return text::equalsIgnoringCase(path.extension().string(), ".kvtml");
}

std::size_t addWords(store::Database& database, const std::vector<SourceWord>& words,
                     const ImportControl& control) {
    const int total = static_cast<int>(words.size());
    store::Savepoint whole(database);
    store::WordWriter writer(database);
    int added = 0;
    for (const SourceWord& word : words) {
        if (control.cancelled && control.cancelled()) {
            throw ImportCancelled();
        }
        try {
            writer.add(word.word);
        } catch (const store::StoreError& error) {
            throw SourceError(word.line, error.what());
        }
        if (control.progress) {
            control.progress(++added, total);
        }
    }
    whole.release();
    return words.size();
}

} // namespace lexibor::exchange

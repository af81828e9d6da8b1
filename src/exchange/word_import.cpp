#include "exchange/word_import.h"

#include "text/letters.h"

#include <limits>

namespace lexibor::exchange {

bool isKvtmlFile(const std::filesystem::path& path) {
    return text::equalsIgnoringCase(path.extension().string(), ".kvtml");
}

std::optional<SourceWord> ReadWords::next() {
    if (next_ == words_.size()) {
        return std::nullopt;
    }
    return words_[next_++];
}

ReadPosition ReadWords::position() const {
    return {static_cast<std::int64_t>(next_), static_cast<std::int64_t>(words_.size())};
}

namespace {

// How many words are added between two reports of the read position: a file's position costs a
// system call, and no progress bar moves by one word of thousands.
constexpr std::size_t wordsPerReport = 64;

// Reports the read position in steps that fit the progress's int. The position is only asked
// for when someone follows the progress.
void reportPosition(const ImportControl& control, const WordSource& words) {
    if (!control.progress) {
        return;
    }
    const ReadPosition position = words.position();
    std::int64_t scale = 1;
    while (position.total / scale > std::numeric_limits<int>::max()) {
        scale *= 1024;
    }
    control.progress(static_cast<int>(position.done / scale),
                     static_cast<int>(position.total / scale));
}

} // namespace

std::size_t addWords(store::Database& database, WordSource& words, const ImportControl& control) {
    store::WordImport import(database);
    std::size_t added = 0;
    while (const std::optional<SourceWord> word = words.next()) {
        if (control.cancelled && control.cancelled()) {
            throw ImportCancelled();
        }
        try {
            import.add(word->word);
        } catch (const store::StoreError& error) {
            words.checkRest();
            throw SourceError(word->line, error.what());
        }
        if (++added % wordsPerReport == 0) {
            reportPosition(control, words);
        }
    }
    reportPosition(control, words);
    import.commit();
    return added;
}

std::size_t addWords(store::Database& database, const std::vector<SourceWord>& words,
                     const ImportControl& control) {
    ReadWords read(words);
    return addWords(database, read, control);
}

} // namespace lexibor::exchange

#pragma once

// One word as an entry window edits it: the Master row joined to the detail row of its class,
// read in one query and written back by key. Each class's layout names the detail columns in the
// order of the window's boxes, so a window addresses its boxes and the columns by the same index.

#include "store/sqlite.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexibor::store {

// The detail columns of one word class that its entry window edits.
struct RecordLayout {
    std::string_view table;
    std::span<const std::string_view> texts; // in the window's box order
    std::span<const std::string_view> codes; // the numeric columns
};

// Indexes into the codes of each layout.
struct NounCode {
    enum : std::size_t { Gender, Animate, Declension, Singular };
};
struct AdjectiveCode {
    enum : std::size_t { Type };
};
struct PrepositionCode {
    enum : std::size_t { Mul };
};
struct VerbCode {
    enum : std::size_t { Perfect, Reflex };
};

// Noun: AccSing … InsSing, NomPlur … InsPlur, Usage.
const RecordLayout& nounLayout();
// Adjective: Comp, Super, ShortMas, ShortFem, ShortNeu, ShortPlu, Usage.
const RecordLayout& adjectiveLayout();
// Preposition: NomEng, AccEng, DatEng, GenEng, PreEng, InsEng.
const RecordLayout& prepositionLayout();
// Verb: Ya … Oni, PastMale … PastPlur, Adverb, ActPre, ActPast, PasPre, Usage, PasPast, Imper1,
// Imper2, then Partner.
const RecordLayout& verbLayout();

struct WordRecord {
    std::int64_t wordId = 0;
    std::string russian;
    std::string english;
    std::vector<std::string> texts;                 // by layout; a null column reads as empty
    std::vector<std::optional<std::int64_t>> codes; // by layout; null when not set (or no row)
};

// The word with this key joined to its detail row (texts empty and codes null when it has
// none yet), or nullopt when the list has no such word.
std::optional<WordRecord> readWordRecord(const Database& database, const RecordLayout& layout,
                                         std::int64_t wordId);

// Writes only the codes, creating the detail row (its texts null) when there is none.
void writeRecordCodes(Database& database, const RecordLayout& layout, const WordRecord& record);

// Writes the texts and the codes, creating the detail row when there is none.
void writeWordRecord(Database& database, const RecordLayout& layout, const WordRecord& record);

// The other verbs of the list with the same English meaning, by Russian, as aspect partners.
std::vector<std::string> partnerCandidates(const Database& database, const WordRecord& verb);

} // namespace lexibor::store

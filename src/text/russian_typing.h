#pragma once

// What a key does in a Russian box: Latin keys typed as Russian letters by the common phonetic
// transliteration, and the stress-mark key. Both work on the text before the cursor, so that a
// two-letter sequence typed letter by letter ends as one Russian letter (s, then h: с, then ш).

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lexibor::text {

// Replace the last `erase` letters before the cursor with `insert`.
struct TypedEdit {
    std::size_t erase = 0;
    std::string insert;

    bool operator==(const TypedEdit&) const = default;
};

// One line of the transliteration table: the Latin keys typed and the Russian letter they give.
struct LatinKeys {
    std::string_view keys;
    std::string_view russian;
};

// The transliteration, in alphabet order of the Russian letters, for the manual and the tests.
std::span<const LatinKeys> latinKeyTable();

// What typing the Latin key `key` does after `before`, or nothing for a key that stays as it is
// (digits, blanks, punctuation other than the apostrophe). Upper-case keys give upper-case
// letters; a letter completed from an earlier one keeps that letter's case (Sh gives Ш).
std::optional<TypedEdit> latinKeyEdit(std::string_view before, char32_t key);

// The stress-mark key: after a Russian vowel it adds the combining acute accent (U+0301); right
// after a stress mark it takes that mark away again. Anywhere else it does nothing.
std::optional<TypedEdit> stressMarkEdit(std::string_view before);

} // namespace lexibor::text

#pragma once

// The list's wildcard patterns: `*` any run of letters, `?` any one letter, `#` any one digit,
// `[set]` one letter of the set and `[!set]` one letter outside it (sets may hold ranges such as
// `[а-я]`). Matching covers the whole text and ignores letter case and stress marks (кни́га matches
// книга); every other character, an apostrophe included, stands for itself. A `[` without its `]`
// is an ordinary character.

#include <string_view>

namespace lexibor::store {

bool matchesWildcard(std::string_view text, std::string_view pattern);

} // namespace lexibor::store

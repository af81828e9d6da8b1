#pragma once

// espeak-ng reads the stress of a Russian word from its dictionary and ignores a written stress
// mark (it even loses the dictionary's stress when one is present). A word the learner marked is
// therefore spoken from phonemes: the engine's own phonemes of the unmarked word, with the stress
// moved to the marked vowel and the vowels around it reduced as unstressed Russian vowels are.

#include <optional>
#include <string>
#include <string_view>

namespace lexibor::speech {

// `enginePhonemes` are the engine's phoneme names for `markedWord` without its marks, separated by
// '|', with ' before the stressed vowel (зам'ок is z|a|m|'o|k). The result is the phoneme text
// that stresses the vowel followed by U+0301 in `markedWord`, or nothing when the word has no such
// mark, the engine already stresses that vowel, or its phonemes cannot be matched to the letters.
std::optional<std::string> phonemesStressedAsMarked(std::string_view markedWord,
                                                    std::string_view enginePhonemes);

} // namespace lexibor::speech

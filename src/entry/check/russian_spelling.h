#pragma once

// Letter classes and stem changes of Russian spelling that the candidate rules share. Tests ignore
// letter case; results keep the case of the word they were made from and add lower-case letters.

#include <string>
#include <string_view>
#include <vector>

namespace lexibor::check::spelling {

bool isVowel(std::string_view letter);
// г, к, х
bool isVelar(std::string_view letter);
// ж, ш, ч, щ
bool isSibilant(std::string_view letter);
// г, к, х, ж, ш, ч, щ: after these Russian writes и, never ы
bool takesI(std::string_view letter);

bool endsIn(std::string_view word, std::string_view ending);
std::string cut(std::string_view word, std::size_t letters);
std::string_view lastOf(std::string_view word);

// ы after a letter that takes и becomes и: stem + "ы" made right.
std::string withY(std::string_view stem);

// The stem without its fleeting vowel (отец → отц, день → дн, боец → бойц, палец → пальц,
// угол → угл, воробе(й) → воробь), or empty when the stem does not end in о/е/ё between a letter
// and a final consonant, nor in е after a consonant.
std::string withoutFleetingVowel(std::string_view stem);

// The stem with a fleeting vowel put back before its final consonant (окн → окон, девушк →
// девушек, письм → писем, копейк → копеек), one stem per vowel that can stand there; empty when
// the stem does not end in two consonants.
std::vector<std::string> withFleetingVowel(std::string_view stem);

// Consonant alternations before the ending of a first-person or comparative form: з/ж, с/ш, х/ш,
// д/ж, т/ч, ст/щ, ск/щ, к/ч, г/ж, and a labial followed by л. The stem unchanged when none apply.
std::string alternated(std::string_view stem);

} // namespace lexibor::check::spelling

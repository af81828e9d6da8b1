/*
 * Letter tests and stem rewrites shared by the noun and verb candidate rules. The predicates test
 * one letter against a fixed set, and the builders read a stem's last letters to make a new stem.
 * Letters are counted through the text helpers, so a Cyrillic letter counts as one. No function
 * keeps state, so they can be called in any order.
 */
#include "entry/check/russian_spelling.h"

#include "text/letters.h"

namespace lexibor::check::spelling {

bool isVowel(std::string_view letter) {
    return text::isOneOf(letter, "аеёиоуыэюя");
}

bool isVelar(std::string_view letter) {
    return text::isOneOf(letter, "гкх");
}

bool isSibilant(std::string_view letter) {
    return text::isOneOf(letter, "жшчщ");
}

bool takesI(std::string_view letter) {
    return isVelar(letter) || isSibilant(letter);
}

bool endsIn(std::string_view word, std::string_view ending) {
    return text::endsWithIgnoringCase(word, ending);
}

std::string cut(std::string_view word, std::size_t letters) {
    return std::string(text::dropLast(word, letters));
}

std::string_view lastOf(std::string_view word) {
    return text::lastLetter(word);
}

std::string withY(std::string_view stem) {
    return std::string(stem) + (takesI(lastOf(stem)) ? "и" : "ы");
}

std::string withoutFleetingVowel(std::string_view stem) {
    const std::size_t length = text::letterCount(stem);
    // The rule reads the last three letters, so a shorter stem gives an empty result.
    if (length < 3) {
        return {};
    }
    const std::string_view last = text::letterAt(stem, length - 1);
    const std::string_view vowel = text::letterAt(stem, length - 2);
    const std::string_view before = text::letterAt(stem, length - 3);
    // This comes before the vowel test below, which would otherwise reject a stem ending in е.
    if (text::isOneOf(last, "е") && !isVowel(vowel)) {
        return cut(stem, 1) + "ь"; // the stem of воробей, ручей before its ending
    }
    if (isVowel(last) || !text::isOneOf(vowel, "оеё") || text::isOneOf(last, "йь")) {
        return {};
    }
    std::string result = cut(stem, 2);
    // е and ё leave a trace after a vowel or л (боец → бойца, палец → пальца, лёд → льда);
    // о leaves none (угол → угла, потолок → потолка, лоб → лба).
    if (!text::isOneOf(vowel, "о")) {
        // Only е/ё reach here. For отец, before is т, neither a vowel nor л, so nothing is added:
        // от + ц gives отц.
        if (isVowel(before)) {
            result += "й";
        } else if (text::isOneOf(before, "л")) {
            result += "ь";
        }
    }
    return result + std::string(last);
}

std::vector<std::string> withFleetingVowel(std::string_view stem) {
    const std::size_t length = text::letterCount(stem);
    if (length < 3) {
        return {};
    }
    const std::string_view last = text::letterAt(stem, length - 1);
    const std::string_view first = text::letterAt(stem, length - 2);
    // Both final letters must be consonants and the last may not be й or ь; otherwise the result
    // is empty.
    if (isVowel(last) || isVowel(first) || text::isOneOf(last, "йь")) {
        return {};
    }
    const std::string head = cut(stem, 2);
    if (text::isOneOf(first, "йь")) {
        return {head + "е" + std::string(last)};
    }
    const std::string before = head + std::string(first);
    // After a velar, о is tried first: окн gives окон, then окен. After another consonant, е comes
    // first: девушк gives девушек, then девушок.
    if (isVelar(first)) {
        return {before + "о" + std::string(last), before + "е" + std::string(last)};
    }
    return {before + "е" + std::string(last), before + "о" + std::string(last)};
}

std::string alternated(std::string_view stem) {
    const std::string_view last = lastOf(stem);
    // ст and ск are tested before the single letters, or their т or к alone would turn into ч:
    // чист gives чищ, not чисч.
    if (endsIn(stem, "ст") || endsIn(stem, "ск")) {
        return cut(stem, 2) + "щ";
    }
    // A labial keeps its letter and gains л: люб gives любл.
    if (text::isOneOf(last, "бпвмф")) {
        return std::string(stem) + "л";
    }
    if (text::isOneOf(last, "здг")) {
        return cut(stem, 1) + "ж";
    }
    if (text::isOneOf(last, "сх")) {
        return cut(stem, 1) + "ш";
    }
    if (text::isOneOf(last, "тк")) {
        return cut(stem, 1) + "ч";
    }
    return std::string(stem);
}

} // namespace lexibor::check::spelling

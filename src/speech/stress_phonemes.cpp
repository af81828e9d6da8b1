/*
 * Rewrites the engine's phonemes for one word so that the vowel the learner marked carries the
 * stress. readMarkedWord lists the word's vowel letters with their neighbours and notes the marked
 * one. splitPhonemes cuts the engine's text at each '|', and the vowel phonemes found there must
 * pair one for one with those letters, or nothing is returned. The marked vowel then gets the
 * stress symbol and a full vowel. The vowel the engine had stressed is reduced, and every hard а
 * or о is reduced again for its place relative to the new stress.
 */
#include "speech/stress_phonemes.h"

#include "text/letters.h"

#include <cstddef>
#include <vector>

namespace lexibor::speech {
namespace {

constexpr std::string_view kRussianVowels = "аеёиоуыэюя";
constexpr std::string_view kVowelPhonemeStarts = "aAV@o8eEiIyuU";
constexpr char kPrimaryStress = '\'';
constexpr char kSecondaryStress = ',';
constexpr std::string_view kAcute = "\u0301";

struct Vowel {
    std::string letter;   // lower case
    std::string previous; // the letter before it, lower case; empty at the start
    bool first = false;   // the word's first letter
    bool last = false;    // the word's last letter
};

struct MarkedWord {
    std::vector<Vowel> vowels;
    std::optional<std::size_t> stressed; // index into vowels
};

// Stress marks are skipped without becoming the previous letter, so an acute right after a vowel
// marks the vowel just added, and only the first such acute counts. For за́мок the vowels are а
// (after з) and о (after м), and stressed is 0.
MarkedWord readMarkedWord(std::string_view word) {
    MarkedWord marked;
    std::string previous;
    bool previousIsVowel = false;
    const std::size_t count = text::letterCount(word);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view letter = text::letterAt(word, i);
        if (letter == kAcute && previousIsVowel && !marked.stressed) {
            marked.stressed = marked.vowels.size() - 1;
        }
        if (text::hasStressMark(letter)) {
            continue;
        }
        std::string lower = text::toLower(letter);
        previousIsVowel = text::isOneOf(lower, kRussianVowels);
        if (previousIsVowel) {
            marked.vowels.push_back({lower, previous, previous.empty(), false});
        }
        previous = std::move(lower);
    }
    if (!marked.vowels.empty() && previousIsVowel) {
        marked.vowels.back().last = true;
    }
    return marked;
}

std::vector<std::string> splitPhonemes(std::string_view phonemes) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The loop runs once past the last '|', so "z|a|m|'o|k" gives five names and a trailing '|'
    // adds an empty name; empty names are never vowels.
    while (start <= phonemes.size()) {
        const std::size_t end = std::min(phonemes.find('|', start), phonemes.size());
        names.emplace_back(phonemes.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

std::string_view withoutStress(std::string_view name) {
    while (!name.empty() && (name.front() == kPrimaryStress || name.front() == kSecondaryStress)) {
        name.remove_prefix(1);
    }
    return name;
}

// Vowel phonemes start with a vowel symbol; я, ю after a vowel are one phoneme, "ja" or "ju". The
// engine's "@-" is a glide it puts between consonants (стр), not a written vowel.
bool isVowelPhoneme(std::string_view name) {
    name = withoutStress(name);
    if (name == "@-") {
        return false;
    }
    // A lone j stays a consonant; in "ja" or "ju" the symbol after it decides.
    if (name.size() > 1 && name.front() == 'j') {
        name.remove_prefix(1);
    }
    return !name.empty() && kVowelPhonemeStarts.find(name.front()) != std::string_view::npos;
}

bool startsWithGlide(std::string_view name) {
    return withoutStress(name).starts_with('j');
}

std::string stressedVowel(const Vowel& vowel, std::string_view name) {
    // A glide name is kept as the engine wrote it. Otherwise the full vowel comes from the letter,
    // and и gives i while у and ю give u.
    if (startsWithGlide(name)) {
        return std::string(withoutStress(name));
    }
    const std::string& letter = vowel.letter;
    if (letter == "а" || letter == "я") {
        return "a";
    }
    if (letter == "о") {
        return "o";
    }
    if (letter == "ё") {
        return text::isOneOf(vowel.previous, "жшчщ") ? "o" : "8";
    }
    if (letter == "е") {
        return "e";
    }
    if (letter == "э") {
        return "E";
    }
    if (letter == "ы") {
        return "y";
    }
    return letter == "и" ? "i" : "u";
}

// а and о after a hard consonant: a full but short vowel right before the stress and at the
// start of the word, a schwa elsewhere; at the end of the word the engine's final schwa.
std::string reducedOpenVowel(const Vowel& vowel, std::size_t index, std::size_t stressed) {
    // index + 1 == stressed picks the vowel just before the stress. In голова́ the second о gives
    // V, and the first gives @, being neither first nor last.
    if (index + 1 == stressed || vowel.first) {
        return "V";
    }
    return vowel.last ? "a" : "@";
}

bool isHardOpenVowel(const Vowel& vowel) {
    return text::isOneOf(vowel.letter, "ао") && !text::isOneOf(vowel.previous, "чщ");
}

std::string unstressedVowel(const Vowel& vowel, std::string_view name) {
    if (startsWithGlide(name)) {
        return std::string(withoutStress(name));
    }
    if (text::isOneOf(vowel.letter, "уюы")) {
        return vowel.letter == "ы" ? "y" : "u";
    }
    if (vowel.letter == "э") {
        return "E#";
    }
    return text::isOneOf(vowel.previous, "жшц") ? "y" : "I";
}

} // namespace

std::optional<std::string> phonemesStressedAsMarked(std::string_view markedWord,
                                                    std::string_view enginePhonemes) {
    const MarkedWord marked = readMarkedWord(markedWord);
    // A space means the engine read more than one word, and those phonemes cannot be paired with
    // one word's vowels.
    if (!marked.stressed || enginePhonemes.find(' ') != std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::string> names = splitPhonemes(enginePhonemes);
    std::vector<std::size_t> vowelNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (isVowelPhoneme(names[i])) {
            vowelNames.push_back(i);
        }
    }
    if (vowelNames.size() != marked.vowels.size()) {
        return std::nullopt;
    }
    const std::size_t target = *marked.stressed;
    if (names[vowelNames[target]].starts_with(kPrimaryStress)) {
        return std::nullopt;
    }
    // For за́мок with z|a|m|'o|k, a becomes 'a and 'o becomes @, since it is not first, not last
    // and not before the stress. That gives z'am@k. Other vowels, secondary stress included, stay
    // as they are unless they are a hard а or о.
    for (std::size_t v = 0; v < vowelNames.size(); ++v) {
        std::string& name = names[vowelNames[v]];
        const Vowel& vowel = marked.vowels[v];
        if (v == target) {
            name = kPrimaryStress + stressedVowel(vowel, name);
        } else if (name.starts_with(kPrimaryStress)) {
            name = isHardOpenVowel(vowel) ? reducedOpenVowel(vowel, v, target)
                                          : unstressedVowel(vowel, name);
        } else if (isHardOpenVowel(vowel)) {
            name = reducedOpenVowel(vowel, v, target);
        }
    }
    std::string phonemes;
    for (const std::string& name : names) {
        phonemes += name;
    }
    return phonemes;
}

} // namespace lexibor::speech

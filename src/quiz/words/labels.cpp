/*
 * Turns a DeclensionLabel into its text and back, and reports which gender and case words a free
 * text contains. The name arrays follow the enum order: labelText indexes them by the enum's
 * value, and parseDeclensionLabel maps a found index back through allGenders and allCases.
 * Matching folds only ASCII letters.
 */
#include "quiz/words/labels.h"

#include <algorithm>

namespace lexibor::words {
namespace {

// Must keep the order of Gender and allGenders, since labelText uses the enum's value as an index
// here.
constexpr std::array<std::string_view, allGenders.size()> genderNames{"Masculine", "Feminine",
                                                                      "Neuter", "Plural"};
constexpr std::array<std::string_view, allCases.size()> caseNames{
    "Nominative", "Accusative", "Dative", "Genitive", "Prepositional", "Instrumental"};

// Labels are English words, so folding ASCII letters is all the case-blindness they need.
char foldAscii(char c) {
    // Bytes outside 'A'..'Z', such as those of multi-byte UTF-8 letters, pass through unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when the `size` characters at `text` equal those at `word`, ignoring ASCII letter case.
bool sameIgnoringAsciiCase(const char* text, const char* word, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (foldAscii(text[i]) != foldAscii(word[i])) {
            return false;
        }
    }
    return true;
}

bool equalsIgnoringAsciiCase(std::string_view left, std::string_view right) {
    // The size check comes first, so sameIgnoringAsciiCase never reads past the shorter view.
    return left.size() == right.size() &&
           sameIgnoringAsciiCase(left.data(), right.data(), right.size());
}

std::string foldedAscii(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = foldAscii(c);
    }
    return folded;
}

// Index of the name equal to `text` ignoring case, or the array's size when there is none.
template <std::size_t N>
std::size_t indexOfName(const std::array<std::string_view, N>& names, std::string_view text) {
    const auto found = std::ranges::find_if(
        names, [text](std::string_view name) { return equalsIgnoringAsciiCase(name, text); });
    // Yields N when find_if reaches the end, which parseDeclensionLabel treats as no match.
    return static_cast<std::size_t>(found - names.begin());
}

} // namespace

std::string labelText(DeclensionLabel label) {
    std::string text(genderNames[static_cast<std::size_t>(label.gender)]);
    text += ' ';
    text += caseNames[static_cast<std::size_t>(label.grammaticalCase)];
    return text;
}

std::optional<DeclensionLabel> parseDeclensionLabel(std::string_view text) {
    // Only the first blank splits the text, so "Feminine  Genitive" leaves " Genitive" as the case
    // part and fails; "feminine genitive" gives indices 1 and 3, that is Feminine Genitive.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t gender = indexOfName(genderNames, text.substr(0, blank));
    const std::size_t grammaticalCase = indexOfName(caseNames, text.substr(blank + 1));
    if (gender == genderNames.size() || grammaticalCase == caseNames.size()) {
        return std::nullopt;
    }
    return DeclensionLabel{allGenders[gender], allCases[grammaticalCase]};
}

MentionedWords mentionedWords(std::string_view label) {
    struct Mention {
        std::string word; // in lower case
        bool MentionedWords::*flag;
    };
    // Built once, on the first call; each word is folded so it can be sought in the folded label.
    static const std::array<Mention, 10> mentions{{
        {foldedAscii(genderNames[0]), &MentionedWords::masculine},
        {foldedAscii(genderNames[1]), &MentionedWords::feminine},
        {foldedAscii(genderNames[2]), &MentionedWords::neuter},
        {foldedAscii(genderNames[3]), &MentionedWords::plural},
        {foldedAscii(caseNames[0]), &MentionedWords::nominative},
        {foldedAscii(caseNames[1]), &MentionedWords::accusative},
        {foldedAscii(caseNames[2]), &MentionedWords::dative},
        {foldedAscii(caseNames[3]), &MentionedWords::genitive},
        {foldedAscii(caseNames[4]), &MentionedWords::prepositional},
        {foldedAscii(caseNames[5]), &MentionedWords::instrumental},
    }};
    const std::string folded = foldedAscii(label);
    MentionedWords mentioned;
    for (const Mention& mention : mentions) {
        // A substring search, so "Nominatives" also sets nominative, and a text may set several
        // flags of one kind.
        mentioned.*mention.flag = folded.find(mention.word) != std::string::npos;
    }
    return mentioned;
}

} // namespace lexibor::words

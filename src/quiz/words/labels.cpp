#include "quiz/words/labels.h"

#include <algorithm>

namespace lexibor::words {
namespace {

constexpr std::array<std::string_view, allGenders.size()> genderNames{"Masculine", "Feminine",
                                                                      "Neuter", "Plural"};
constexpr std::array<std::string_view, allCases.size()> caseNames{
    "Nominative", "Accusative", "Dative", "Genitive", "Prepositional", "Instrumental"};

// Labels are English words, so folding ASCII letters is all the case-blindness they need.
char foldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringAsciiCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right,
                              [](char a, char b) { return foldAscii(a) == foldAscii(b); });
}

// Index of the name equal to `text` ignoring case, or the array's size when there is none.
template <std::size_t N>
std::size_t indexOfName(const std::array<std::string_view, N>& names, std::string_view text) {
    const auto found = std::ranges::find_if(
        names, [text](std::string_view name) { return equalsIgnoringAsciiCase(name, text); });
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

bool labelMentions(std::string_view label, std::string_view word) {
    for (std::size_t start = 0; start + word.size() <= label.size(); ++start) {
        if (equalsIgnoringAsciiCase(label.substr(start, word.size()), word)) {
            return true;
        }
    }
    return false;
}

} // namespace lexibor::words

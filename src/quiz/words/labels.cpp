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
    return left.size() == right.size() &&
           sameIgnoringAsciiCase(left.data(), right.data(), right.size());
}

// True when `word` occurs in `text` at byte offset `start`, ignoring ASCII letter case.
bool startsAt(std::string_view text, std::size_t start, std::string_view word) {
    return text.size() - start >= word.size() &&
           sameIgnoringAsciiCase(text.data() + start, word.data(), word.size());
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

MentionedWords mentionedWords(std::string_view label) {
    struct Mention {
        std::string_view word;
        bool MentionedWords::*flag;
    };
    static constexpr std::array mentions{
        Mention{genderNames[0], &MentionedWords::masculine},
        Mention{genderNames[1], &MentionedWords::feminine},
        Mention{genderNames[2], &MentionedWords::neuter},
        Mention{genderNames[3], &MentionedWords::plural},
        Mention{caseNames[0], &MentionedWords::nominative},
        Mention{caseNames[1], &MentionedWords::accusative},
        Mention{caseNames[2], &MentionedWords::dative},
        Mention{caseNames[3], &MentionedWords::genitive},
        Mention{caseNames[4], &MentionedWords::prepositional},
        Mention{caseNames[5], &MentionedWords::instrumental},
    };
    MentionedWords mentioned;
    for (std::size_t start = 0; start < label.size(); ++start) {
        const char first = foldAscii(label[start]);
        for (const Mention& mention : mentions) {
            if (foldAscii(mention.word[0]) == first && startsAt(label, start, mention.word)) {
                mentioned.*mention.flag = true;
            }
        }
    }
    return mentioned;
}

} // namespace lexibor::words

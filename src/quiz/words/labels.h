#pragma once

// Declension labels: a gender word, one blank and a case word, such as "Feminine Genitive". The
// quizzes show them to the learner and the quiz-time declensions read them back. Letter case is
// ignored whenever a label is compared.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lexibor::words {

enum class Gender { Masculine, Feminine, Neuter, Plural };

enum class GrammaticalCase {
    Nominative,
    Accusative,
    Dative,
    Genitive,
    Prepositional,
    Instrumental
};

// The orders in which the program lists genders and cases.
inline constexpr std::array allGenders{Gender::Masculine, Gender::Feminine, Gender::Neuter,
                                       Gender::Plural};
inline constexpr std::array allCases{GrammaticalCase::Nominative,    GrammaticalCase::Accusative,
                                     GrammaticalCase::Dative,        GrammaticalCase::Genitive,
                                     GrammaticalCase::Prepositional, GrammaticalCase::Instrumental};

struct DeclensionLabel {
    Gender gender;
    GrammaticalCase grammaticalCase;

    bool operator==(const DeclensionLabel&) const = default;
};

// The label's text in its usual spelling, such as "Feminine Genitive".
std::string labelText(DeclensionLabel label);

// The label named by the whole text, ignoring letter case; nothing when the text is not one of the
// 24 labels (no extra blanks are allowed).
std::optional<DeclensionLabel> parseDeclensionLabel(std::string_view text);

// The gender and case words that occur anywhere in a text, ignoring letter case. The numeral words
// read a label this way, so they accept any text that mentions them.
struct MentionedWords {
    bool masculine = false;
    bool feminine = false;
    bool neuter = false;
    bool plural = false;
    bool nominative = false;
    bool accusative = false;
    bool dative = false;
    bool genitive = false;
    bool prepositional = false;
    bool instrumental = false;
};

MentionedWords mentionedWords(std::string_view label);

} // namespace lexibor::words

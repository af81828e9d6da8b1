#include "quiz/words/numerals.h"

#include "quiz/words/labels.h"
#include "text/letters.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace lexibor::words {
namespace {

constexpr std::size_t maxDigits = 15;
constexpr double firstTooLarge = 1e15;
constexpr std::string_view zeroWord = "ноль";

// A scale word in its four shapes: after 1, with the count two built in, after 3 or 4, and after
// 0, 5..9 or a teen.
struct ScaleWords {
    std::string_view afterOne;
    std::string_view forTwo;
    std::string_view afterFew;
    std::string_view many;
};

// The words of one case. An entry that ends a word carries the blank that follows it; the words
// for 2 to 9 carry none, because they also begin compounds (пять + десят, три + ста).
struct CaseWords {
    std::array<std::string_view, 10> units; // by digit, 2..9
    std::array<std::string_view, 10> teens; // 10..19, by the units digit
    std::array<std::string_view, 10> tens;  // 20, 30, 40 and 90, by the tens digit
    std::string_view tensSuffix;            // after the units word for 50..80
    std::string_view hundred;
    std::string_view twoHundred;
    std::string_view hundredsSuffixFew;  // after the units word for 300 and 400
    std::string_view hundredsSuffixMany; // after the units word for 500..900
    std::array<ScaleWords, 4> scales;    // thousand, million, billion, trillion
};

constexpr std::array<std::string_view, 10>
obliqueUnits(std::string_view two, std::string_view three, std::string_view four) {
    return {"", "", two, three, four, "пяти", "шести", "семи", "восьми", "девяти"};
}

constexpr std::array<std::string_view, 10> obliqueTeens{
    "десяти ",     "одиннадцати ", "двенадцати ", "тринадцати ",   "четырнадцати ",
    "пятнадцати ", "шестнадцати ", "семнадцати ", "восемнадцати ", "девятнадцати "};

constexpr std::array<std::string_view, 10> obliqueTens{
    "", "", "двадцати ", "тридцати ", "сорока ", "", "", "", "", "девяноста "};

constexpr CaseWords nominativeWords{
    {"", "", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"},
    {"десять ", "одиннадцать ", "двенадцать ", "тринадцать ", "четырнадцать ", "пятнадцать ",
     "шестнадцать ", "семнадцать ", "восемнадцать ", "девятнадцать "},
    {"", "", "двадцать ", "тридцать ", "сорок ", "", "", "", "", "девяносто "},
    "десят ",
    "сто ",
    "двести ",
    "ста ",
    "сот ",
    {{{"тысяча ", "две тысячи ", "тысячи ", "тысяч "},
      {"миллион ", "два миллиона ", "миллиона ", "миллионов "},
      {"миллиард ", "два миллиарда ", "миллиарда ", "миллиардов "},
      {"триллион ", "два триллиона ", "триллиона ", "триллионов "}}},
};

constexpr CaseWords instrumentalWords{
    {"", "", "двумя", "тремя", "четырьмя", "пятью", "шестью", "семью", "восьмью", "девятью"},
    {"десятью ", "одиннадцатью ", "двенадцатью ", "тринадцатью ", "четырнадцатью ", "пятнадцатью ",
     "шестнадцатью ", "семнадцатью ", "восемнадцатью ", "девятнадцатью "},
    {"", "", "двадцатью ", "тридцатью ", "сорока ", "", "", "", "", "девяноста "},
    "десятью ",
    "ста ",
    "двумястами ",
    "стами ",
    "стами ",
    {{{"тысячей ", "двумя тысячами ", "тысячами ", "тысячами "},
      {"миллионом ", "двумя миллионами ", "миллионами ", "миллионами "},
      {"миллиардом ", "двумя миллиардами ", "миллиардами ", "миллиардами "},
      {"триллионом ", "двумя триллионами ", "триллионами ", "триллионами "}}},
};

constexpr CaseWords dativeWords{
    obliqueUnits("двум", "трём", "четырём"),
    obliqueTeens,
    obliqueTens,
    "десяти ",
    "ста ",
    "двумстам ",
    "стам ",
    "стам ",
    {{{"тысяче ", "двум тысячам ", "тысячам ", "тысячам "},
      {"миллиону ", "двум миллионам ", "миллионам ", "миллионам "},
      {"миллиарду ", "двум миллиардам ", "миллиардам ", "миллиардам "},
      {"триллиону ", "двум триллионам ", "триллионам ", "триллионам "}}},
};

constexpr CaseWords genitiveWords{
    obliqueUnits("двух", "трёх", "четырёх"),
    obliqueTeens,
    obliqueTens,
    "десяти ",
    "ста ",
    "двухсот ",
    "сот ",
    "сот ",
    {{{"тысячи ", "двух тысяч ", "тысяч ", "тысяч "},
      {"миллиона ", "двух миллионов ", "миллионов ", "миллионов "},
      {"миллиарда ", "двух миллиардов ", "миллиардов ", "миллиардов "},
      {"триллиона ", "двух триллионов ", "триллионов ", "триллионов "}}},
};

constexpr CaseWords prepositionalWords{
    obliqueUnits("двух", "трёх", "четырёх"),
    obliqueTeens,
    obliqueTens,
    "десяти ",
    "ста ",
    "двухстах ",
    "стах ",
    "стах ",
    {{{"тысяче ", "двух тысячах ", "тысячах ", "тысячах "},
      {"миллионе ", "двух миллионах ", "миллионах ", "миллионах "},
      {"миллиарде ", "двух миллиардах ", "миллиардах ", "миллиардах "},
      {"триллионе ", "двух триллионах ", "триллионах ", "триллионах "}}},
};

enum class CaseSet { Nominative, Instrumental, Dative, Genitive, Prepositional };

// The accusative shares the nominative's words, and a label that names no case counts as
// prepositional.
CaseSet caseSetOf(const MentionedWords& mentioned) {
    if (mentioned.nominative || mentioned.accusative) {
        return CaseSet::Nominative;
    }
    if (mentioned.instrumental) {
        return CaseSet::Instrumental;
    }
    if (mentioned.dative) {
        return CaseSet::Dative;
    }
    return mentioned.genitive ? CaseSet::Genitive : CaseSet::Prepositional;
}

const CaseWords& caseWords(CaseSet set) {
    switch (set) {
    case CaseSet::Nominative:
        return nominativeWords;
    case CaseSet::Instrumental:
        return instrumentalWords;
    case CaseSet::Dative:
        return dativeWords;
    case CaseSet::Genitive:
        return genitiveWords;
    case CaseSet::Prepositional:
        return prepositionalWords;
    }
    return prepositionalWords;
}

bool labelIs(std::string_view label, Gender gender, GrammaticalCase grammaticalCase) {
    return parseDeclensionLabel(label) == DeclensionLabel{gender, grammaticalCase};
}

std::string_view nominativeOne(const MentionedWords& mentioned, std::string_view label) {
    if (mentioned.masculine) {
        return "один";
    }
    if (mentioned.feminine) {
        return labelIs(label, Gender::Feminine, GrammaticalCase::Accusative) ? "одну" : "одна";
    }
    return mentioned.neuter ? "одно" : "одни";
}

std::string_view instrumentalOne(const MentionedWords& mentioned) {
    if (mentioned.feminine) {
        return "одной";
    }
    return mentioned.plural ? "одними" : "одним";
}

std::string_view obliqueOne(CaseSet set, const MentionedWords& mentioned, std::string_view label) {
    if (mentioned.feminine) {
        return "одной";
    }
    if (mentioned.plural) {
        return labelIs(label, Gender::Plural, GrammaticalCase::Dative) ? "одним" : "одних";
    }
    switch (set) {
    case CaseSet::Dative:
        return "одному";
    case CaseSet::Genitive:
        return "одного";
    default:
        return "одном";
    }
}

// What a label decides: the case's words, and the words for a final 1 and 2, the numerals that
// agree in gender (две and два in the nominative, the same for every gender otherwise).
struct LabelReading {
    const CaseWords& words;
    std::string_view one;
    std::string_view two;
};

LabelReading readLabel(std::string_view label) {
    const MentionedWords mentioned = mentionedWords(label);
    const CaseSet set = caseSetOf(mentioned);
    const CaseWords& words = caseWords(set);
    switch (set) {
    case CaseSet::Nominative:
        return {words, nominativeOne(mentioned, label),
                mentioned.feminine ? "две" : words.units[2]};
    case CaseSet::Instrumental:
        return {words, instrumentalOne(mentioned), words.units[2]};
    default:
        return {words, obliqueOne(set, mentioned, label), words.units[2]};
    }
}

// Writes the words of a number digit by digit. Each digit's words depend only on the digits of its
// own three-digit group, so they can be written from the first digit to the last. Every piece
// ends in one blank, which keeps the words apart.
class NumberWords {
  public:
    explicit NumberWords(const LabelReading& reading)
        : words_(reading.words), one_(reading.one), two_(reading.two) {}

    std::string write(std::string_view digits) {
        text_.reserve(expectedLength);
        for (std::size_t index = 0; index < digits.size(); ++index) {
            const std::size_t place = digits.size() - 1 - index; // 0 = units
            const int digit = digits[index] - '0';
            const std::size_t group = place / 3;
            if (place % 3 == 2) {
                addHundreds(digit);
            } else if (place % 3 == 1) {
                addTens(digit); // a 1 here makes a teen with the units digit
            } else if (index > 0 && digits[index - 1] == '1') {
                addTeen(digit, group);
            } else if (group == 0) {
                addUnits(digit);
            } else {
                addScale(digit, group, groupHasHundredsOrTens(digits, index));
            }
        }
        return std::move(text_);
    }

  private:
    // Long enough for most numbers of up to nine digits.
    static constexpr std::size_t expectedLength = 160;

    void add(std::string_view first, std::string_view second = {}, std::string_view third = {}) {
        for (const std::string_view part : {first, second, third}) {
            if (!part.empty()) {
                text_.append(part);
            }
        }
    }

    void addHundreds(int digit) {
        if (digit == 1) {
            add(words_.hundred);
        } else if (digit == 2) {
            add(words_.twoHundred);
        } else if (digit == 3 || digit == 4) {
            add(words_.units[digit], words_.hundredsSuffixFew);
        } else if (digit >= 5) {
            add(words_.units[digit], words_.hundredsSuffixMany);
        }
    }

    void addTens(int digit) {
        if (digit >= 5 && digit <= 8) {
            add(words_.units[digit], words_.tensSuffix);
        } else {
            add(words_.tens[digit]);
        }
    }

    void addTeen(int digit, std::size_t group) {
        add(words_.teens[digit], group == 0 ? std::string_view{} : scale(group).many);
    }

    void addUnits(int digit) {
        if (digit == 1) {
            add(one_, " ");
        } else if (digit == 2) {
            add(two_, " ");
        } else if (digit >= 3) {
            add(words_.units[digit], " ");
        }
    }

    // The units digit of a higher group, with the group's scale word. A lone 1 gives the scale
    // word alone, and a group of three zeros gives nothing.
    void addScale(int digit, std::size_t group, bool hasHundredsOrTens) {
        const ScaleWords& words = scale(group);
        if (digit == 0) {
            add(hasHundredsOrTens ? words.many : std::string_view{});
        } else if (digit == 1) {
            add(words.afterOne);
        } else if (digit == 2) {
            add(words.forTwo);
        } else {
            add(words_.units[digit], " ", digit <= 4 ? words.afterFew : words.many);
        }
    }

    static bool groupHasHundredsOrTens(std::string_view digits, std::size_t unitsIndex) {
        const std::size_t groupStart = unitsIndex >= 2 ? unitsIndex - 2 : 0;
        const std::string_view higher = digits.substr(groupStart, unitsIndex - groupStart);
        return higher.find_first_not_of('0') != std::string_view::npos;
    }

    const ScaleWords& scale(std::size_t group) const { return words_.scales[group - 1]; }

    const CaseWords& words_;
    std::string_view one_;
    std::string_view two_;
    std::string text_;
};

void trimInPlace(std::string& words) {
    const std::string_view trimmed = text::trim(words);
    const auto start = static_cast<std::size_t>(trimmed.data() - words.data());
    words.erase(start + trimmed.size());
    words.erase(0, start);
}

} // namespace

std::optional<std::string> normaliseNumber(std::string_view text) {
    const std::string_view trimmed = text::trim(text);
    const char* const end = trimmed.data() + trimmed.size();
    double value = 0;
    const auto [last, error] = std::from_chars(trimmed.data(), end, value);
    if (error != std::errc{} || last != end || !(value >= 0 && value < firstTooLarge) ||
        value != std::floor(value)) {
        return std::nullopt;
    }
    std::array<char, maxDigits> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       static_cast<std::uint64_t>(value));
    return std::string(digits.data(), written.ptr);
}

std::string numToText(std::string_view number, std::string_view label) {
    const std::optional<std::string> digits = normaliseNumber(number);
    if (!digits) {
        return {};
    }
    std::string words = NumberWords(readLabel(label)).write(*digits);
    trimInPlace(words);
    return words.empty() ? std::string(zeroWord) : words;
}

} // namespace lexibor::words

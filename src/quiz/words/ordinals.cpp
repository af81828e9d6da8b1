#include "quiz/words/ordinals.h"

#include "quiz/words/adjective_declension.h"
#include "quiz/words/numerals.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace lexibor::words {
namespace {

// The ordinals that end a number's words: 1 to 19, the tens and the hundreds.
constexpr std::array<std::string_view, 20> smallOrdinals{"",
                                                         "первый",
                                                         "второй",
                                                         "третий",
                                                         "четвёртый",
                                                         "пятый",
                                                         "шестой",
                                                         "седьмой",
                                                         "восьмой",
                                                         "девятый",
                                                         "десятый",
                                                         "одиннадцатый",
                                                         "двенадцатый",
                                                         "тринадцатый",
                                                         "четырнадцатый",
                                                         "пятнадцатый",
                                                         "шестнадцатый",
                                                         "семнадцатый",
                                                         "восемнадцатый",
                                                         "девятнадцатый"};

constexpr std::array<std::string_view, 10> tensOrdinals{"",
                                                        "",
                                                        "двадцатый",
                                                        "тридцатый",
                                                        "сороковой",
                                                        "пятидесятый",
                                                        "шестидесятый",
                                                        "семидесятый",
                                                        "восьмидесятый",
                                                        "девяностый"};

constexpr std::array<std::string_view, 10> hundredsOrdinals{
    "",          "сотый",      "двухсотый", "трёхсотый",   "четырёхсотый",
    "пятисотый", "шестисотый", "семисотый", "восьмисотый", "девятисотый"};

constexpr std::array<std::string_view, 5> scaleOrdinals{"", "тысячный", "миллионный", "миллиардный",
                                                        "триллионный"};

// The first parts of a one-word ordinal of a round thousand or million (двадцатипятитысячный):
// the genitive of the count, but одно for один and сто and девяносто unchanged (стотысячный,
// девяностотысячный, двадцатиоднотысячный).
constexpr std::array<std::string_view, 20> smallParts{
    "",           "одно",        "двух",       "трёх",         "четырёх",
    "пяти",       "шести",       "семи",       "восьми",       "девяти",
    "десяти",     "одиннадцати", "двенадцати", "тринадцати",   "четырнадцати",
    "пятнадцати", "шестнадцати", "семнадцати", "восемнадцати", "девятнадцати"};

constexpr std::array<std::string_view, 10> tensParts{"",
                                                     "",
                                                     "двадцати",
                                                     "тридцати",
                                                     "сорока",
                                                     "пятидесяти",
                                                     "шестидесяти",
                                                     "семидесяти",
                                                     "восьмидесяти",
                                                     "девяносто"};

constexpr std::array<std::string_view, 10> hundredsParts{
    "",        "сто",      "двухсот", "трёхсот",   "четырёхсот",
    "пятисот", "шестисот", "семисот", "восьмисот", "девятисот"};

std::string compoundPart(std::uint64_t count) {
    if (count == 1) {
        return {}; // тысячный, миллионный
    }
    std::string part(hundredsParts[count / 100]);
    const std::uint64_t rest = count % 100;
    if (rest < 20) {
        return part.append(smallParts[rest]);
    }
    return part.append(tensParts[rest / 10]).append(smallParts[rest % 10]);
}

// A number cut before its last word: the leading number, written as a masculine nominative
// cardinal, and the ordinal in the masculine nominative that follows it.
struct OrdinalSplit {
    std::uint64_t leading = 0;
    std::string ordinal;
};

// The last word is made from the last non-zero digit and, for a teen, the 1 before it (двадцать
// первый, сто двенадцатый, тысяча сотый); when that digit is in a higher group, from the whole
// count of its group joined to the scale word (двадцать пять тысяч → двадцатипятитысячный).
OrdinalSplit splitForOrdinal(std::uint64_t number) {
    std::uint64_t scale = 1;
    std::size_t group = 0;
    while (number % (scale * 1000) == 0) {
        scale *= 1000;
        ++group;
    }
    const std::uint64_t count = number / scale % 1000;
    const std::uint64_t leading = number - count * scale;
    if (group > 0) {
        return {leading, compoundPart(count) + std::string(scaleOrdinals[group])};
    }
    const std::uint64_t rest = count % 100;
    if (rest > 0 && rest < 20) {
        return {number - rest, std::string(smallOrdinals[rest])};
    }
    if (rest % 10 > 0) {
        return {number - rest % 10, std::string(smallOrdinals[rest % 10])};
    }
    if (rest > 0) {
        return {number - rest, std::string(tensOrdinals[rest / 10])};
    }
    return {leading, std::string(hundredsOrdinals[count / 100])};
}

struct OrdinalWords {
    AcceptedAnswers leading; // none when the ordinal is the only word
    AcceptedAnswers last;
};

// The words of the ordinal: with every accepted spelling, or only the usual one.
OrdinalWords ordinalWords(std::string_view number, std::string_view label, bool allSpellings) {
    const std::optional<std::string> digits = normaliseNumber(number);
    std::uint64_t value = 0;
    if (!digits ||
        std::from_chars(digits->data(), digits->data() + digits->size(), value).ec != std::errc{} ||
        value == 0) {
        return {};
    }
    const OrdinalSplit split = splitForOrdinal(value);
    OrdinalWords words;
    const std::string leading = std::to_string(split.leading);
    if (allSpellings) {
        if (split.leading > 0) {
            words.leading = cardinalAnswers(leading, "Masculine Nominative");
        }
        words.last = adjectiveAnswers(split.ordinal, label);
    } else {
        if (split.leading > 0) {
            words.leading = {numToText(leading, "Masculine Nominative")};
        }
        if (std::string last = declineQuizAdjective(split.ordinal, label); !last.empty()) {
            words.last = {std::move(last)};
        }
    }
    return words;
}

} // namespace

AcceptedAnswers ordinalAnswers(std::string_view number, std::string_view label) {
    const OrdinalWords words = ordinalWords(number, label, true);
    if (words.leading.empty()) {
        return words.last;
    }
    return everySpelling({words.leading, words.last});
}

std::string numToOrdinal(std::string_view number, std::string_view label) {
    const OrdinalWords words = ordinalWords(number, label, false);
    if (words.last.empty()) {
        return {};
    }
    return (words.leading.empty() ? std::string() : words.leading.front()) + " " +
           words.last.front();
}

} // namespace lexibor::words

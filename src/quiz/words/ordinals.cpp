#include "quiz/words/ordinals.h"

#include "quiz/words/adjective_declension.h"
#include "quiz/words/numerals.h"
#include "text/letters.h"

#include <array>
#include <utility>

namespace lexibor::words {
namespace {

// The number split before its last non-zero digit (or before a teen that ends it): the leading
// digits with zeros in place of the tail, and the tail, whose words become the ordinal.
struct OrdinalSplit {
    std::string leading;
    std::string tail;
};

OrdinalSplit splitForOrdinal(std::string_view digits) {
    const std::size_t last = digits.find_last_not_of('0');
    const bool teen = last > 0 && digits[last - 1] == '1' && (digits.size() - 1 - last) % 3 == 0;
    const std::size_t tailStart = teen ? last - 1 : last;
    std::string leading(digits.substr(0, tailStart));
    leading.append(digits.size() - tailStart, '0');
    return {std::move(leading), std::string(digits.substr(tailStart))};
}

// The leading words in the masculine nominative; nothing when the leading digits are all zeros.
std::string leadingWords(const std::string& leading) {
    std::string words = numToText(leading, "Masculine Nominative");
    return words == "ноль" ? std::string() : words;
}

// A round leading number and a tail of the same scale share the scale word: 25 000 is двадцать
// (тысяч) + пяти тысяч, which becomes двадцать пятитысячный.
void dropSharedScaleWord(std::string& leading, std::string_view tail) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> scaleWords{{
        {" тысяч", "тысяч"},
        {" миллионов", "миллионов"},
        {" миллиардов", "миллиардов"},
        {" триллионов", "триллионов"},
    }};
    for (const auto& [leadingEnd, tailEnd] : scaleWords) {
        if (leading.ends_with(leadingEnd) && tail.ends_with(tailEnd)) {
            leading.resize(leading.size() - leadingEnd.size());
        }
    }
}

// Genitive cardinals whose ordinal is not made by the regular rules.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> irregularOrdinals{{
    {"одного", "первый"},
    {"двух", "второй"},
    {"трёх", "третий"},
    {"четырёх", "четвертый"},
    {"шести", "шестой"},
    {"семи", "седьмой"},
    {"восьми", "восьмой"},
    {"сорока", "сороковой"},
    {"девяноста", "девяностый"},
    {"ста", "сотый"},
    {"тысячи", "тысячный"},
}};

std::string replaceLastLetters(std::string_view word, std::size_t count, std::string_view ending) {
    return std::string(text::dropLast(word, count)) + std::string(ending);
}

// The masculine nominative ordinal made from the genitive of the tail's cardinal: пяти → пятый,
// пятисот → пятисотый, пяти тысяч → пятитысячный, миллиона → миллионный. The tail is this
// module's own lower-case text, so its endings are compared as they are.
std::string ordinalAdjective(std::string tail) {
    for (const auto& [cardinal, ordinal] : irregularOrdinals) {
        if (tail == cardinal) {
            return std::string(ordinal);
        }
    }
    if (const std::size_t blank = tail.find(' '); blank != std::string::npos) {
        tail.erase(blank, 1);
        if (tail.ends_with("ч")) {
            tail += "ный";
        } else if (tail.ends_with("ов")) {
            tail = replaceLastLetters(tail, 2, "ный");
        }
    }
    if (tail.ends_with("ти")) {
        return replaceLastLetters(tail, 1, "ый");
    }
    if (tail.ends_with("сот")) {
        return tail + "ый";
    }
    if (tail.ends_with("а")) {
        return replaceLastLetters(tail, 1, "ный");
    }
    return tail;
}

} // namespace

std::string numToOrdinal(std::string_view number, std::string_view label) {
    const std::optional<std::string> digits = normaliseNumber(number);
    if (!digits || *digits == "0") {
        return {};
    }
    const OrdinalSplit split = splitForOrdinal(*digits);
    std::string leading = leadingWords(split.leading);
    const std::string tail = numToText(split.tail, "Masculine Genitive");
    dropSharedScaleWord(leading, tail);
    return leading + " " + declineQuizAdjective(ordinalAdjective(tail), label);
}

} // namespace lexibor::words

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

// A scale word (тысяча, миллион …) in its three shapes: after a count ending in 1, after one
// ending in 2, 3 or 4, and after any other count (0, 5..9, a teen).
struct ScaleWords {
    std::string_view afterOne;
    std::string_view afterFew;
    std::string_view many;
};

// The words of one case. The words for 2 to 9 also begin the tens and hundreds that are one word
// (пять + десят, три + ста, пяти + сот).
struct CaseWords {
    std::array<std::string_view, 4> one;    // by gender: masculine, feminine, neuter, plural
    std::array<std::string_view, 10> units; // by digit, 2..9; два for the masculine and neuter
    std::string_view feminineTwo;
    std::array<std::string_view, 10> teens; // 10..19, by the units digit
    std::array<std::string_view, 10> tens;  // 20, 30, 40 and 90, by the tens digit
    std::string_view tensSuffix;            // after the units word for 50..80
    std::string_view hundred;
    std::string_view twoHundred;
    std::string_view hundredsSuffixFew;   // after the units word for 300 and 400
    std::string_view hundredsSuffixMany;  // after the units word for 500..900
    std::array<ScaleWords, 4> scales;     // thousand, million, billion, trillion
    std::array<std::string_view, 2> zero; // ноль, and нуль, which is as right
};

constexpr std::array<std::string_view, 10> nominativeUnits{
    "", "", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"};

constexpr std::array<std::string_view, 10> nominativeTeens{
    "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
    "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};

constexpr std::array<std::string_view, 10> nominativeTens{
    "", "", "двадцать", "тридцать", "сорок", "", "", "", "", "девяносто"};

constexpr std::array<std::string_view, 10>
obliqueUnits(std::string_view two, std::string_view three, std::string_view four) {
    return {"", "", two, three, four, "пяти", "шести", "семи", "восьми", "девяти"};
}

constexpr std::array<std::string_view, 10> obliqueTeens{
    "десяти",     "одиннадцати", "двенадцати", "тринадцати",   "четырнадцати",
    "пятнадцати", "шестнадцати", "семнадцати", "восемнадцати", "девятнадцати"};

constexpr std::array<std::string_view, 10> obliqueTens{"", "", "двадцати", "тридцати", "сорока",
                                                       "", "", "",         "",         "девяноста"};

constexpr CaseWords nominativeWords{
    {"один", "одна", "одно", "одни"},
    nominativeUnits,
    "две",
    nominativeTeens,
    nominativeTens,
    "десят",
    "сто",
    "двести",
    "ста",
    "сот",
    {{{"тысяча", "тысячи", "тысяч"},
      {"миллион", "миллиона", "миллионов"},
      {"миллиард", "миллиарда", "миллиардов"},
      {"триллион", "триллиона", "триллионов"}}},
    {"ноль", "нуль"},
};

// The accusative is the nominative but for the feminine one (одну) and тысяча (тысячу).
constexpr CaseWords accusativeOf(CaseWords words) {
    words.one[static_cast<std::size_t>(Gender::Feminine)] = "одну";
    words.scales[0].afterOne = "тысячу";
    return words;
}

constexpr CaseWords accusativeWords = accusativeOf(nominativeWords);

constexpr CaseWords dativeWords{
    {"одному", "одной", "одному", "одним"},
    obliqueUnits("двум", "трём", "четырём"),
    "двум",
    obliqueTeens,
    obliqueTens,
    "десяти",
    "ста",
    "двумстам",
    "стам",
    "стам",
    {{{"тысяче", "тысячам", "тысячам"},
      {"миллиону", "миллионам", "миллионам"},
      {"миллиарду", "миллиардам", "миллиардам"},
      {"триллиону", "триллионам", "триллионам"}}},
    {"нолю", "нулю"},
};

constexpr CaseWords genitiveWords{
    {"одного", "одной", "одного", "одних"},
    obliqueUnits("двух", "трёх", "четырёх"),
    "двух",
    obliqueTeens,
    obliqueTens,
    "десяти",
    "ста",
    "двухсот",
    "сот",
    "сот",
    {{{"тысячи", "тысяч", "тысяч"},
      {"миллиона", "миллионов", "миллионов"},
      {"миллиарда", "миллиардов", "миллиардов"},
      {"триллиона", "триллионов", "триллионов"}}},
    {"ноля", "нуля"},
};

constexpr CaseWords prepositionalWords{
    {"одном", "одной", "одном", "одних"},
    obliqueUnits("двух", "трёх", "четырёх"),
    "двух",
    obliqueTeens,
    obliqueTens,
    "десяти",
    "ста",
    "двухстах",
    "стах",
    "стах",
    {{{"тысяче", "тысячах", "тысячах"},
      {"миллионе", "миллионах", "миллионах"},
      {"миллиарде", "миллиардах", "миллиардах"},
      {"триллионе", "триллионах", "триллионах"}}},
    {"ноле", "нуле"},
};

// восьмью is written here for 8 and in 80 and 800; восемью is as right (see eightSpelledAlike).
constexpr CaseWords instrumentalWords{
    {"одним", "одной", "одним", "одними"},
    {"", "", "двумя", "тремя", "четырьмя", "пятью", "шестью", "семью", "восьмью", "девятью"},
    "двумя",
    {"десятью", "одиннадцатью", "двенадцатью", "тринадцатью", "четырнадцатью", "пятнадцатью",
     "шестнадцатью", "семнадцатью", "восемнадцатью", "девятнадцатью"},
    {"", "", "двадцатью", "тридцатью", "сорока", "", "", "", "", "девяноста"},
    "десятью",
    "ста",
    "двумястами",
    "стами",
    "стами",
    {{{"тысячей", "тысячами", "тысячами"},
      {"миллионом", "миллионами", "миллионами"},
      {"миллиардом", "миллиардами", "миллиардами"},
      {"триллионом", "триллионами", "триллионами"}}},
    {"нолём", "нулём"},
};

const CaseWords& caseWords(GrammaticalCase grammaticalCase) {
    switch (grammaticalCase) {
    case GrammaticalCase::Nominative:
        return nominativeWords;
    case GrammaticalCase::Accusative:
        return accusativeWords;
    case GrammaticalCase::Dative:
        return dativeWords;
    case GrammaticalCase::Genitive:
        return genitiveWords;
    case GrammaticalCase::Instrumental:
        return instrumentalWords;
    case GrammaticalCase::Prepositional:
        break;
    }
    return prepositionalWords;
}

// The case and gender of a label. A text that is not one of the 24 labels is read by the words
// it mentions: a text naming no case counts as prepositional, and one naming no gender as plural
// in the nominative and accusative and as masculine in the other cases.
DeclensionLabel readLabel(std::string_view label) {
    if (const std::optional<DeclensionLabel> parsed = parseDeclensionLabel(label)) {
        return *parsed;
    }
    const MentionedWords m = mentionedWords(label);
    const GrammaticalCase grammaticalCase = m.nominative     ? GrammaticalCase::Nominative
                                            : m.accusative   ? GrammaticalCase::Accusative
                                            : m.instrumental ? GrammaticalCase::Instrumental
                                            : m.dative       ? GrammaticalCase::Dative
                                            : m.genitive     ? GrammaticalCase::Genitive
                                                             : GrammaticalCase::Prepositional;
    const bool nominative = grammaticalCase == GrammaticalCase::Nominative ||
                            grammaticalCase == GrammaticalCase::Accusative;
    const Gender gender = m.masculine              ? Gender::Masculine
                          : m.feminine             ? Gender::Feminine
                          : m.neuter               ? Gender::Neuter
                          : m.plural || nominative ? Gender::Plural
                                                   : Gender::Masculine;
    return {gender, grammaticalCase};
}

// A word as two pieces: most are one table entry, the tens and hundreds made of a units word and
// a suffix are two (пять + десят).
struct Word {
    Word(std::string_view only) : first(only) {}
    Word(std::string_view units, std::string_view suffix) : first(units), second(suffix) {}

    std::string_view first;
    std::string_view second;
};

// Writes a number as words, three-digit group by group from the highest. A group's count agrees
// with its scale word (одна тысяча, один миллион); the last group's with the label's gender.
// It writes the usual text and, when asked, every word with its other right spellings.
class NumberWriter {
  public:
    enum class Spellings { UsualOnly, Every };

    NumberWriter(DeclensionLabel label, Spellings spellings)
        : words_(caseWords(label.grammaticalCase)), case_(label.grammaticalCase),
          gender_(label.gender), every_(spellings == Spellings::Every) {
        text_.reserve(expectedLength);
    }

    void write(std::string_view digits) {
        if (digits == "0") {
            add(words_.zero[0]);
            addOther(words_.zero[1]);
            return;
        }
        const std::size_t groups = (digits.size() + 2) / 3;
        for (std::size_t group = groups; group-- > 0;) {
            const int count = groupValue(digits, group);
            if (count == 0) {
                continue;
            }
            if (group == 0) {
                addCount(count, gender_, digits.size() == 1);
            } else if (count == 1) {
                addLoneScaleWord(group);
            } else {
                addCount(count, scaleGender(group), false);
                add(scaleWord(group, count));
            }
        }
    }

    // The words in their usual spelling, separated by single blanks.
    std::string& text() { return text_; }
    // Every word with all its spellings; written only when every spelling was asked for.
    std::vector<WordSpellings>& spellings() { return spellings_; }

  private:
    // Long enough for most numbers of up to nine digits.
    static constexpr std::size_t expectedLength = 160;

    static int groupValue(std::string_view digits, std::size_t group) {
        const std::size_t end = digits.size() - 3 * group;
        const std::size_t start = end >= 3 ? end - 3 : 0;
        int value = 0;
        for (std::size_t i = start; i < end; ++i) {
            value = value * 10 + (digits[i] - '0');
        }
        return value;
    }

    // тысяча is feminine; миллион, миллиард and триллион are masculine.
    static Gender scaleGender(std::size_t group) {
        return group == 1 ? Gender::Feminine : Gender::Masculine;
    }

    // Adds a word in its usual spelling, and with it the spellings that are as right in the
    // instrumental: одною beside одной, тысячью beside тысячей.
    void add(Word word) {
        const std::size_t start = text_.empty() ? 0 : text_.size() + 1;
        text_.append(text_.empty() ? "" : " ").append(word.first).append(word.second);
        if (!every_) {
            return;
        }
        spellings_.push_back({text_.substr(start)});
        if (case_ == GrammaticalCase::Instrumental) {
            if (spellings_.back().front() == "одной") {
                addOther("одною");
            } else if (spellings_.back().front() == "тысячей") {
                addOther("тысячью");
            }
        }
    }

    // Another right spelling of the word added last.
    void addOther(std::string_view spelling) {
        if (every_) {
            spellings_.back().emplace_back(spelling);
        }
    }

    void addCount(int count, Gender gender, bool wholeNumber) {
        const int hundreds = count / 100;
        const int rest = count % 100;
        if (hundreds > 0) {
            add(hundredsWord(hundreds));
        }
        if (rest >= 10 && rest <= 19) {
            add(words_.teens[static_cast<std::size_t>(rest - 10)]);
            return;
        }
        if (rest / 10 > 0) {
            add(tensWord(rest / 10));
        }
        if (rest % 10 > 0) {
            addUnits(rest % 10, gender, wholeNumber);
        }
    }

    // An accusative label does not say whether the noun is animate: the animate accusative of a
    // final один or одни (одного, одних) and of a lone 2, 3 or 4 (двух …) is as right.
    void addUnits(int digit, Gender gender, bool wholeNumber) {
        add(unitWord(digit, gender));
        if (case_ != GrammaticalCase::Accusative) {
            return;
        }
        const CaseWords& genitive = caseWords(GrammaticalCase::Genitive);
        if (digit == 1 && (gender == Gender::Masculine || gender == Gender::Plural)) {
            addOther(genitive.one[static_cast<std::size_t>(gender)]);
        } else if (wholeNumber && digit >= 2 && digit <= 4) {
            addOther(genitive.units[static_cast<std::size_t>(digit)]);
        }
    }

    std::string_view unitWord(int digit, Gender gender) const {
        if (digit == 1) {
            return words_.one[static_cast<std::size_t>(gender)];
        }
        if (digit == 2 && gender == Gender::Feminine) {
            return words_.feminineTwo;
        }
        return words_.units[static_cast<std::size_t>(digit)];
    }

    Word tensWord(int digit) const {
        if (digit >= 5 && digit <= 8) {
            return {words_.units[static_cast<std::size_t>(digit)], words_.tensSuffix};
        }
        return words_.tens[static_cast<std::size_t>(digit)];
    }

    Word hundredsWord(int digit) const {
        if (digit == 1) {
            return words_.hundred;
        }
        if (digit == 2) {
            return words_.twoHundred;
        }
        return {words_.units[static_cast<std::size_t>(digit)],
                digit <= 4 ? words_.hundredsSuffixFew : words_.hundredsSuffixMany};
    }

    Word scaleWord(std::size_t group, int count) const {
        const ScaleWords& scale = words_.scales[group - 1];
        const int lastTwo = count % 100;
        const int last = count % 10;
        if (lastTwo >= 11 && lastTwo <= 19) {
            return scale.many;
        }
        if (last == 1) {
            return scale.afterOne;
        }
        return last >= 2 && last <= 4 ? scale.afterFew : scale.many;
    }

    // A count of exactly one before a scale word is usually left out (тысяча, миллион); said, as
    // in одна тысяча or один миллион, it is as right.
    void addLoneScaleWord(std::size_t group) {
        add(scaleWord(group, 1));
        if (!every_) {
            return;
        }
        WordSpellings one{std::string(unitWord(1, scaleGender(group)))};
        if (case_ == GrammaticalCase::Instrumental && one.front() == "одной") {
            one.emplace_back("одною");
        }
        for (std::string& counted : joinSpellings(one, WordSpellings(spellings_.back()))) {
            spellings_.back().push_back(std::move(counted));
        }
    }

    const CaseWords& words_;
    GrammaticalCase case_;
    Gender gender_;
    bool every_;
    std::string text_;
    std::vector<WordSpellings> spellings_;
};

// The instrumental of eight is восьмью or восемью, alone and in восьмьюдесятью and восьмьюстами;
// an answer writes it one way throughout.
void addEightSpelledAlike(AcceptedAnswers& answers) {
    static constexpr std::string_view usual = "восьмью";
    static constexpr std::string_view other = "восемью";
    const std::size_t count = answers.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::string answer = answers[i];
        bool changed = false;
        for (std::size_t at = answer.find(usual); at != std::string::npos;
             at = answer.find(usual, at)) {
            answer.replace(at, usual.size(), other);
            changed = true;
        }
        if (changed) {
            addAnswer(answers, std::move(answer));
        }
    }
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

AcceptedAnswers cardinalAnswers(std::string_view number, std::string_view label) {
    const std::optional<std::string> digits = normaliseNumber(number);
    if (!digits) {
        return {};
    }
    NumberWriter writer(readLabel(label), NumberWriter::Spellings::Every);
    writer.write(*digits);
    AcceptedAnswers answers = everySpelling(writer.spellings());
    addEightSpelledAlike(answers);
    return answers;
}

std::string numToText(std::string_view number, std::string_view label) {
    const std::optional<std::string> digits = normaliseNumber(number);
    if (!digits) {
        return {};
    }
    NumberWriter writer(readLabel(label), NumberWriter::Spellings::UsualOnly);
    writer.write(*digits);
    return std::move(writer.text());
}

} // namespace lexibor::words

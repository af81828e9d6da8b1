#include "quiz/words/numerals.h"

#include "declension_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace lexibor::words {
namespace {

struct NumeralCase {
    std::string_view number;
    std::string_view label;
    std::string_view words;
};

void expectWords(std::initializer_list<NumeralCase> cases) {
    for (const NumeralCase& c : cases) {
        EXPECT_EQ(numToText(c.number, c.label), std::string(c.words))
            << c.number << ", " << c.label;
    }
}

TEST(NumToText, AgreesOneAndTwoWithGenderAndCase) {
    expectWords({
        {"1", "Masculine Nominative", "один"},
        {"1", "Feminine Nominative", "одна"},
        {"1", "Feminine Accusative", "одну"},
        {"1", "Neuter Accusative", "одно"},
        {"1", "Plural Nominative", "одни"},
        {"1", "Masculine Instrumental", "одним"},
        {"1", "Feminine Instrumental", "одной"},
        {"1", "Plural Instrumental", "одними"},
        {"1", "Neuter Dative", "одному"},
        {"1", "Neuter Genitive", "одного"},
        {"1", "Masculine Prepositional", "одном"},
        {"1", "Feminine Genitive", "одной"},
        {"1", "Plural Dative", "одним"},
        {"1", "Plural Genitive", "одних"},
        {"1", "Plural Prepositional", "одних"},
        {"21", "Feminine Accusative", "двадцать одну"},
        {"2", "Feminine Nominative", "две"},
        {"2", "Neuter Nominative", "два"},
        {"2", "Masculine Genitive", "двух"},
        {"2", "Feminine Dative", "двум"},
        {"2", "Plural Instrumental", "двумя"},
        {"2000", "Masculine Nominative", "две тысячи"},
        {"2000000", "Feminine Nominative", "два миллиона"},
    });
}

TEST(NumToText, WritesTensHundredsAndTeensInEveryCase) {
    expectWords({
        {"115", "Masculine Nominative", "сто пятнадцать"},
        {"58", "Masculine Genitive", "пятидесяти восьми"},
        {"800", "Masculine Instrumental", "восьмьюстами"},
        {"300", "Masculine Dative", "трёмстам"},
        {"300", "Masculine Nominative", "триста"},
        {"470", "Neuter Prepositional", "четырёхстах семидесяти"},
        {"590", "Plural Genitive", "пятисот девяноста"},
        {"240", "Plural Accusative", "двести сорок"},
        {"200", "Masculine Dative", "двумстам"},
        {"200", "Masculine Genitive", "двухсот"},
        {"200", "Masculine Prepositional", "двухстах"},
        {"14", "Masculine Nominative", "четырнадцать"},
        {"14", "Masculine Instrumental", "четырнадцатью"},
        {"14", "Masculine Genitive", "четырнадцати"},
        {"17", "Masculine Nominative", "семнадцать"},
    });
}

// Instrumental of 4 is четырьмя, and of 200 двумястами.
TEST(NumToText, WritesTheInstrumentalOfFourAndTwoHundred) {
    expectWords({
        {"4", "Masculine Instrumental", "четырьмя"},
        {"400", "Masculine Instrumental", "четырьмястами"},
        {"4000", "Masculine Instrumental", "четырьмя тысячами"},
        {"200", "Masculine Instrumental", "двумястами"},
    });
}

TEST(NumToText, WritesScaleWordsByTheirCount) {
    expectWords({
        {"1000", "Masculine Nominative", "тысяча"},
        {"1000000", "Masculine Nominative", "миллион"},
        {"21000", "Masculine Nominative", "двадцать одна тысяча"},
        {"10000", "Masculine Nominative", "десять тысяч"},
        {"11000", "Masculine Nominative", "одиннадцать тысяч"},
        {"20000", "Masculine Nominative", "двадцать тысяч"},
        {"100000", "Masculine Nominative", "сто тысяч"},
        {"1000001", "Masculine Nominative", "миллион один"},
        {"3000", "Masculine Prepositional", "трёх тысячах"},
        {"5000", "Masculine Instrumental", "пятью тысячами"},
        {"1000000000", "Masculine Nominative", "миллиард"},
        {"5000003", "Masculine Nominative", "пять миллионов три"},
        {"1010000", "Masculine Prepositional", "миллионе десяти тысячах"},
    });
}

TEST(NumToText, WritesTheDativeOfScaleWords) {
    expectWords({
        {"1000", "Masculine Dative", "тысяче"},
        {"1000000", "Masculine Dative", "миллиону"},
        {"1000000000", "Masculine Dative", "миллиарду"},
        {"1000000000000", "Masculine Dative", "триллиону"},
        {"2000000000", "Masculine Dative", "двум миллиардам"},
        {"14000", "Masculine Dative", "четырнадцати тысячам"},
    });
}

TEST(NumToText, WritesFifteenDigitNumbers) {
    expectWords({
        {"999999999999999", "Masculine Nominative",
         "девятьсот девяносто девять триллионов девятьсот девяносто девять миллиардов "
         "девятьсот девяносто девять миллионов девятьсот девяносто девять тысяч "
         "девятьсот девяносто девять"},
        {"123456789012345", "Masculine Genitive",
         "ста двадцати трёх триллионов четырёхсот пятидесяти шести миллиардов семисот "
         "восьмидесяти девяти миллионов двенадцати тысяч трёхсот сорока пяти"},
    });
}

TEST(NumToText, DeclinesZero) {
    expectWords({
        {"0", "Masculine Nominative", "ноль"},
        {"0", "Neuter Accusative", "ноль"},
        {"0", "Feminine Genitive", "ноля"},
        {"0", "Feminine Dative", "нолю"},
        {"000", "Plural Instrumental", "нолём"},
        {"0", "Masculine Prepositional", "ноле"},
    });
}

TEST(NumToText, ReadsCaseAndGenderAsWordsAnywhereInTheLabel) {
    expectWords({
        {"21", "masculine genitive", "двадцати одного"},
        {"1", "In English", "одном"},
        {"21", "", "двадцати одном"},
        {"2", "the feminine nominative", "две"},
    });
}

TEST(NumToText, NormalisesTheNumberText) {
    expectWords({
        {" 007 ", "Masculine Nominative", "семь"},
        {"7.0", "Masculine Nominative", "семь"},
        {"1e3", "Masculine Nominative", "тысяча"},
        {"00000000000000000001", "Masculine Nominative", "один"},
    });
    EXPECT_EQ(normaliseNumber("\t042\n"), "42");
}

TEST(NumToText, GivesEmptyTextForAnythingButAWholeNumberOfUpToFifteenDigits) {
    for (const std::string_view number : {"", "   ", "abc", "-5", "1.5", "12 34",
                                          "1000000000000000", "1e15", "inf", "nan", "5x", "0x10"}) {
        EXPECT_EQ(numToText(number, "Masculine Nominative"), "") << number;
        EXPECT_FALSE(normaliseNumber(number).has_value()) << number;
    }
}

// The first fault of a numeral text, or empty text: words of lower-case Russian letters
// separated by single blanks.
std::string faultIn(const std::string& words) {
    const auto* const bytes = reinterpret_cast<const unsigned char*>(words.c_str());
    const std::size_t size = words.size();
    if (size == 0) {
        return "empty";
    }
    if (bytes[0] == ' ' || bytes[size - 1] == ' ') {
        return "blank at an end";
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] == ' ') {
            if (bytes[i - 1] == ' ') {
                return "double blank";
            }
            continue;
        }
        // c_str() ends in a zero byte, so the byte after the last one can be read.
        const unsigned char next = bytes[i + 1];
        const bool russian = (bytes[i] == 0xD0 && next >= 0xB0 && next <= 0xBF) ||
                             (bytes[i] == 0xD1 && (next <= 0x8F || next == 0x91) && next >= 0x80);
        if (!russian) {
            return "not a Russian letter at byte " + std::to_string(i);
        }
        ++i;
    }
    return {};
}

// Each number gets one label; the label index (n + n / 1000) % 24 meets every value of both the
// units group and the thousands group in every label, since 1001 is coprime with 24.
TEST(NumToText, WritesWellFormedWordsForEveryNumberBelowAMillion) {
    const auto labels = everyLabel();
    std::array<std::string, labels.size()> labelTexts;
    std::ranges::transform(labels, labelTexts.begin(), labelText);
    int faults = 0;
    for (int n = 0; n < 1'000'000 && faults < 10; ++n) {
        const std::string& label = labelTexts[static_cast<std::size_t>(n + n / 1000) % 24];
        const std::string words = numToText(std::to_string(n), label);
        const std::string fault = faultIn(words);
        if (!fault.empty()) {
            ADD_FAILURE() << n << ", " << label << ": " << fault << " in \"" << words << '"';
            ++faults;
        }
    }
}

TEST(NumToText, WritesWellFormedWordsForFifteenDigitNumbersInEveryLabel) {
    std::mt19937_64 random(4);
    std::uniform_int_distribution<std::uint64_t> fifteenDigits(100'000'000'000'000,
                                                               999'999'999'999'999);
    std::vector<std::string> numbers{"100000000000000", "101010101010101", "111111111111111",
                                     "200000000000002", "999999999999999", "100000000000001"};
    for (int i = 0; i < 500; ++i) {
        numbers.push_back(std::to_string(fifteenDigits(random)));
    }
    for (const DeclensionLabel label : everyLabel()) {
        for (const std::string& number : numbers) {
            const std::string words = numToText(number, labelText(label));
            ASSERT_EQ(faultIn(words), "") << number << ", " << labelText(label) << ": " << words;
        }
    }
}

} // namespace
} // namespace lexibor::words

/*
 * Tests numToText, which writes a number given as text in Russian cardinal words declined for a
 * label, and cardinalAnswers, which lists every accepted spelling with the shown one first.
 * Expected words come as flat lists, as one row of six cases per number, or as 24-cell
 * DeclensionTable grids checked against everyLabel. The sweeps over large ranges rely on faultIn,
 * which returns an empty string for well-formed words, and stop after ten faults. Input that does
 * not normalise to a whole number of at most fifteen digits gives empty text.
 */
#include "quiz/words/numerals.h"

#include "accepted_answers_case.h"
#include "declension_table.h"
#include "well_formed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace lexibor::words {
namespace {

// One expected result: the number text, the label text as a user would see it, and the exact words
// numToText must return.
struct NumeralCase {
    std::string_view number;
    std::string_view label;
    std::string_view words;
};

// Compares as std::string so a mismatch prints both texts; the number and label follow so the
// failing row can be found among many.
void expectWords(std::initializer_list<NumeralCase> cases) {
    for (const NumeralCase& c : cases) {
        EXPECT_EQ(numToText(c.number, c.label), std::string(c.words))
            << c.number << ", " << c.label;
    }
}

// Only one and two change with gender; the 2000 and 2000000 rows show that a count before a scale
// word follows that word's own gender, not the label's, so a masculine label still gives две
// тысячи.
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

// Hundreds, tens and teens each decline on their own: 470 in the prepositional changes both words,
// while 240 in the accusative keeps the nominative form.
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
    // The 4000 row shows that a count before a scale word takes the same instrumental form as the
    // bare number.
    expectWords({
        {"4", "Masculine Instrumental", "четырьмя"},
        {"400", "Masculine Instrumental", "четырьмястами"},
        {"4000", "Masculine Instrumental", "четырьмя тысячами"},
        {"200", "Masculine Instrumental", "двумястами"},
    });
}

// A count of one keeps only the bare scale word, so 1000 is тысяча, while 21 keeps одна; 10, 11
// and 20 take the genitive plural тысяч, and empty groups are skipped, as in 1000001 and 5000003.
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

// With a count of one, the dative ends in -е for тысяча and in -у for the masculine scale words; a
// larger count gives the dative plural.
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

// The first row is the largest accepted number, each of its five groups written in full; in the
// second, the group 012 loses its leading zero and becomes двенадцати.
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

// Zero declines as a noun with the same word in every gender; 000 shows that leading zeros are
// stripped before the number is read.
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

// A number whose words do not depend on the gender, in each case: nominative, accusative, dative,
// genitive, prepositional, instrumental.
struct CaseRow {
    std::string_view number;
    // Indexed by the label's grammaticalCase, so the six entries must follow the order of
    // allCases.
    std::array<std::string_view, allCases.size()> words;
};

// The count before тысяча agrees with it as a feminine noun, before миллион as a masculine one,
// and the scale word takes the case, or the genitive singular or plural the count asks for.
TEST(NumToText, WritesCountsAndScaleWordsInEveryLabel) {
    // The rows mix counts of one, two, eleven and five or more with тысяча and миллион; 1001000
    // shows two lone scale words in a row, each in the label's case.
    const CaseRow rows[] = {
        {"1000", {"тысяча", "тысячу", "тысяче", "тысячи", "тысяче", "тысячей"}},
        {"1500",
         {"тысяча пятьсот", "тысячу пятьсот", "тысяче пятистам", "тысячи пятисот",
          "тысяче пятистах", "тысячей пятьюстами"}},
        {"21000",
         {"двадцать одна тысяча", "двадцать одну тысячу", "двадцати одной тысяче",
          "двадцати одной тысячи", "двадцати одной тысяче", "двадцатью одной тысячей"}},
        {"101000",
         {"сто одна тысяча", "сто одну тысячу", "ста одной тысяче", "ста одной тысячи",
          "ста одной тысяче", "ста одной тысячей"}},
        {"41033",
         {"сорок одна тысяча тридцать три", "сорок одну тысячу тридцать три",
          "сорока одной тысяче тридцати трём", "сорока одной тысячи тридцати трёх",
          "сорока одной тысяче тридцати трёх", "сорока одной тысячей тридцатью тремя"}},
        {"2000",
         {"две тысячи", "две тысячи", "двум тысячам", "двух тысяч", "двух тысячах",
          "двумя тысячами"}},
        {"22000",
         {"двадцать две тысячи", "двадцать две тысячи", "двадцати двум тысячам",
          "двадцати двух тысяч", "двадцати двух тысячах", "двадцатью двумя тысячами"}},
        {"11000",
         {"одиннадцать тысяч", "одиннадцать тысяч", "одиннадцати тысячам", "одиннадцати тысяч",
          "одиннадцати тысячах", "одиннадцатью тысячами"}},
        {"845000",
         {"восемьсот сорок пять тысяч", "восемьсот сорок пять тысяч",
          "восьмистам сорока пяти тысячам", "восьмисот сорока пяти тысяч",
          "восьмистах сорока пяти тысячах", "восьмьюстами сорока пятью тысячами"}},
        {"1000000", {"миллион", "миллион", "миллиону", "миллиона", "миллионе", "миллионом"}},
        {"21000000",
         {"двадцать один миллион", "двадцать один миллион", "двадцати одному миллиону",
          "двадцати одного миллиона", "двадцати одном миллионе", "двадцатью одним миллионом"}},
        {"3000000",
         {"три миллиона", "три миллиона", "трём миллионам", "трёх миллионов", "трёх миллионах",
          "тремя миллионами"}},
        {"1001000",
         {"миллион тысяча", "миллион тысячу", "миллиону тысяче", "миллиона тысячи",
          "миллионе тысяче", "миллионом тысячей"}},
        {"0", {"ноль", "ноль", "нолю", "ноля", "ноле", "нолём"}},
        {"80",
         {"восемьдесят", "восемьдесят", "восьмидесяти", "восьмидесяти", "восьмидесяти",
          "восьмьюдесятью"}},
        {"90", {"девяносто", "девяносто", "девяноста", "девяноста", "девяноста", "девяноста"}},
        {"100", {"сто", "сто", "ста", "ста", "ста", "ста"}},
        {"340",
         {"триста сорок", "триста сорок", "трёмстам сорока", "трёхсот сорока", "трёхстах сорока",
          "тремястами сорока"}},
    };
    // Every row is checked under all 24 labels, and all four genders of a case expect the same
    // words, so these numbers must not change with gender; for example, 1500 under any dative
    // label gives тысяче пятистам.
    for (const CaseRow& row : rows) {
        for (const DeclensionLabel label : everyLabel()) {
            EXPECT_EQ(numToText(row.number, labelText(label)),
                      std::string(row.words[static_cast<std::size_t>(label.grammaticalCase)]))
                << row.number << ", " << labelText(label);
        }
    }
}

// A last one or two agrees with the label's gender; the scale words before it do not.
TEST(NumToText, AgreesTheLastOneAndTwoWithEveryLabel) {
    // Grids in everyLabel order, one row per case and one column per gender; in 1001 and 21002 the
    // leading scale words stay the same across each row while only the last word varies.
    const DeclensionTable tables[] = {
        {"1", {"один",   "одна",  "одно",   "одни",                                      //
               "один",   "одну",  "одно",   "одни",                                      //
               "одному", "одной", "одному", "одним",                                     //
               "одного", "одной", "одного", "одних",                                     //
               "одном",  "одной", "одном",  "одних",                                     //
               "одним",  "одной", "одним",  "одними"}},                                  //
        {"2", {"два",   "две",   "два",   "два",                                         //
               "два",   "две",   "два",   "два",                                         //
               "двум",  "двум",  "двум",  "двум",                                        //
               "двух",  "двух",  "двух",  "двух",                                        //
               "двух",  "двух",  "двух",  "двух",                                        //
               "двумя", "двумя", "двумя", "двумя"}},                                     //
        {"1001", {"тысяча один",   "тысяча одна",   "тысяча одно",   "тысяча одни",      //
                  "тысячу один",   "тысячу одну",   "тысячу одно",   "тысячу одни",      //
                  "тысяче одному", "тысяче одной",  "тысяче одному", "тысяче одним",     //
                  "тысячи одного", "тысячи одной",  "тысячи одного", "тысячи одних",     //
                  "тысяче одном",  "тысяче одной",  "тысяче одном",  "тысяче одних",     //
                  "тысячей одним", "тысячей одной", "тысячей одним", "тысячей одними"}}, //
        {"21002", {"двадцать одна тысяча два",      "двадцать одна тысяча две",
                   "двадцать одна тысяча два",      "двадцать одна тысяча два",
                   "двадцать одну тысячу два",      "двадцать одну тысячу две",
                   "двадцать одну тысячу два",      "двадцать одну тысячу два",
                   "двадцати одной тысяче двум",    "двадцати одной тысяче двум",
                   "двадцати одной тысяче двум",    "двадцати одной тысяче двум",
                   "двадцати одной тысячи двух",    "двадцати одной тысячи двух",
                   "двадцати одной тысячи двух",    "двадцати одной тысячи двух",
                   "двадцати одной тысяче двух",    "двадцати одной тысяче двух",
                   "двадцати одной тысяче двух",    "двадцати одной тысяче двух",
                   "двадцатью одной тысячей двумя", "двадцатью одной тысячей двумя",
                   "двадцатью одной тысячей двумя", "двадцатью одной тысячей двумя"}},
    };
    for (const DeclensionTable& table : tables) {
        for (const DeclensionLabel label : everyLabel()) {
            // formFor reads cell grammaticalCase * 4 + gender, so Feminine Genitive reads index 3
            // * 4 + 1 = 13, which is одной in the grid for 1.
            EXPECT_EQ(numToText(table.word, labelText(label)), std::string(table.formFor(label)))
                << table.word << ", " << labelText(label);
        }
    }
}

// Every other right way to write the number is accepted too; the usual one stays first.
TEST(CardinalAnswers, AcceptEveryRightSpellingTheUsualOneFirst) {
    // The first spelling in each list must come first from cardinalAnswers, and the rest may come
    // in any order. Variants include восемью beside восьмью, the -ою instrumental, a spelled-out
    // одна before a lone тысяча, нуль beside ноль, and the animate accusative for one to four and
    // for 31, but not for 22; abc expects an empty list.
    expectAnswers(
        cardinalAnswers,
        {
            {"8", "Masculine Instrumental", {"восьмью", "восемью"}},
            {"888",
             "Neuter Instrumental",
             {"восьмьюстами восьмьюдесятью восьмью", "восемьюстами восемьюдесятью восемью"}},
            {"1000",
             "Masculine Instrumental",
             {"тысячей", "тысячью", "одной тысячей", "одной тысячью", "одною тысячей",
              "одною тысячью"}},
            {"1000", "Plural Nominative", {"тысяча", "одна тысяча"}},
            {"1000", "Neuter Accusative", {"тысячу", "одну тысячу"}},
            {"1000000", "Feminine Genitive", {"миллиона", "одного миллиона"}},
            {"21000",
             "Masculine Instrumental",
             {"двадцатью одной тысячей", "двадцатью одной тысячью", "двадцатью одною тысячей",
              "двадцатью одною тысячью"}},
            {"0", "Masculine Nominative", {"ноль", "нуль"}},
            {"0", "Plural Prepositional", {"ноле", "нуле"}},
            {"1", "Feminine Instrumental", {"одной", "одною"}},
            {"1", "Masculine Accusative", {"один", "одного"}},
            {"1", "Plural Accusative", {"одни", "одних"}},
            {"31", "Masculine Accusative", {"тридцать один", "тридцать одного"}},
            {"1", "Neuter Accusative", {"одно"}},
            {"1", "Feminine Accusative", {"одну"}},
            {"2", "Masculine Accusative", {"два", "двух"}},
            {"2", "Feminine Accusative", {"две", "двух"}},
            {"4", "Plural Accusative", {"четыре", "четырёх"}},
            // A compound number keeps the nominative form for animate nouns too.
            {"22", "Masculine Accusative", {"двадцать два"}},
            {"5", "Masculine Accusative", {"пять"}},
            {"58", "Masculine Genitive", {"пятидесяти восьми"}},
            {"abc", "Masculine Nominative", {}},
        });
    // The first accepted answer must be the very text numToText shows, both for numbers with
    // variants (8, 1000, 21) and for zero.
    for (const std::string_view number : {"8", "1000", "21", "0"}) {
        EXPECT_EQ(cardinalAnswers(number, "Feminine Instrumental").front(),
                  numToText(number, "Feminine Instrumental"));
    }
    // An empty expected list skips the first-answer check in expectAnswers, so the empty result
    // for a non-number is asserted directly.
    EXPECT_THAT(cardinalAnswers("abc", "Masculine Nominative"), ::testing::IsEmpty());
}

// Unlike parseDeclensionLabel, numToText finds the words anywhere and in any letter case; a label
// with none of them, such as the empty one or In English, gives prepositional forms such as одном
// for 1.
TEST(NumToText, ReadsCaseAndGenderAsWordsAnywhereInTheLabel) {
    expectWords({
        {"21", "masculine genitive", "двадцати одного"},
        {"1", "In English", "одном"},
        {"21", "", "двадцати одном"},
        {"2", "the feminine nominative", "две"},
    });
}

// Blanks around the number, leading zeros, a .0 fraction and an exponent are accepted; the
// 20-digit row shows that the fifteen-digit limit applies after leading zeros are dropped.
TEST(NumToText, NormalisesTheNumberText) {
    expectWords({
        {" 007 ", "Masculine Nominative", "семь"},
        {"7.0", "Masculine Nominative", "семь"},
        {"1e3", "Masculine Nominative", "тысяча"},
        {"00000000000000000001", "Masculine Nominative", "один"},
    });
    // normaliseNumber returns the canonical digit string, here with the tab, newline and leading
    // zero removed.
    EXPECT_EQ(normaliseNumber("\t042\n"), "42");
}

// Each input must both give empty words and fail normaliseNumber: negatives, fractions, inner
// blanks, trailing letters, hex, inf and nan, and 10^15 written out or as 1e15, the first
// sixteen-digit number.
TEST(NumToText, GivesEmptyTextForAnythingButAWholeNumberOfUpToFifteenDigits) {
    for (const std::string_view number : {"", "   ", "abc", "-5", "1.5", "12 34",
                                          "1000000000000000", "1e15", "inf", "nan", "5x", "0x10"}) {
        EXPECT_EQ(numToText(number, "Masculine Nominative"), "") << number;
        EXPECT_FALSE(normaliseNumber(number).has_value()) << number;
    }
}

// Each number gets one label; the label index (n + n / 1000) % 24 meets every value of both the
// units group and the thousands group in every label, since 1001 is coprime with 24.
TEST(NumToText, WritesWellFormedWordsForEveryNumberBelowAMillion) {
    // Label texts are built once, so the million-step loop does not rebuild them.
    const auto labels = everyLabel();
    std::array<std::string, labels.size()> labelTexts;
    std::ranges::transform(labels, labelTexts.begin(), labelText);
    int faults = 0;
    // The sweep stops after ten faults so that one broken rule does not flood the output.
    for (int n = 0; n < 1'000'000 && faults < 10; ++n) {
        // With n = 1000t + u the index is (1001t + u) % 24; for example, n = 1001 gives 1002 % 24
        // = 18, which is the fifth case row and third gender column, Neuter Prepositional.
        const std::string& label = labelTexts[static_cast<std::size_t>(n + n / 1000) % 24];
        const std::string words = numToText(std::to_string(n), label);
        // An empty string means well formed; any other text describes the fault and is printed
        // with the words.
        const std::string fault = faultIn(words);
        if (!fault.empty()) {
            ADD_FAILURE() << n << ", " << label << ": " << fault << " in \"" << words << '"';
            ++faults;
        }
    }
}

// Every accepted answer is as well formed as the shown one: a number in every 37 below a million,
// each in a label of its own.
TEST(CardinalAnswers, AreWellFormedForNumbersBelowAMillion) {
    const auto labels = everyLabel();
    int faults = 0;
    // Stepping by 37 checks about 27,000 numbers; step, not n, picks the label, so consecutive
    // checked numbers take consecutive labels.
    for (int n = 0, step = 0; n < 1'000'000 && faults < 10; n += 37, ++step) {
        const std::string label = labelText(labels[static_cast<std::size_t>(step) % 24]);
        // Every spelling in the list is checked, not just the first.
        for (const std::string& answer : cardinalAnswers(std::to_string(n), label)) {
            const std::string fault = faultIn(answer);
            if (!fault.empty()) {
                ADD_FAILURE() << n << ", " << label << ": " << fault << " in \"" << answer << '"';
                ++faults;
            }
        }
    }
}

TEST(NumToText, WritesWellFormedWordsForFifteenDigitNumbersInEveryLabel) {
    // A fixed seed makes the drawn numbers repeat from run to run with the same standard library.
    std::mt19937_64 random(4);
    std::uniform_int_distribution<std::uint64_t> fifteenDigits(100'000'000'000'000,
                                                               999'999'999'999'999);
    // Hand-picked edges: the smallest and largest fifteen-digit numbers, alternating and repeated
    // digits, and numbers with only the outer digits set.
    std::vector<std::string> numbers{"100000000000000", "101010101010101", "111111111111111",
                                     "200000000000002", "999999999999999", "100000000000001"};
    for (int i = 0; i < 500; ++i) {
        numbers.push_back(std::to_string(fifteenDigits(random)));
    }
    // Each of the 506 numbers is written under all 24 labels; ASSERT_EQ ends the test at the first
    // fault.
    for (const DeclensionLabel label : everyLabel()) {
        for (const std::string& number : numbers) {
            const std::string words = numToText(number, labelText(label));
            ASSERT_EQ(faultIn(words), "") << number << ", " << labelText(label) << ": " << words;
        }
    }
}

} // namespace
} // namespace lexibor::words

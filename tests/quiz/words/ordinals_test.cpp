/*
 * Tests numToOrdinal, which turns the last word of a number into a Russian ordinal declined for
 * the label, and ordinalAnswers, which lists the accepted spellings. A result of one word starts
 * with a blank, as in " первый", and a result of several words does not; ordinalAnswers gives its
 * first answer with that blank dropped. Zero and any text that is not a whole number of at most
 * fifteen digits give empty text, and the In English label gives no answers. The sweeps check
 * words with faultIn and stop after ten faults.
 */
#include "quiz/words/ordinals.h"

#include "accepted_answers_case.h"
#include "declension_table.h"
#include "well_formed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lexibor::words {
namespace {

// One expected ordinal, including the leading blank when the ordinal is a single word.
struct OrdinalCase {
    std::string_view number;
    std::string_view label;
    std::string_view ordinal;
};

// Compares the raw result, so a missing or extra leading blank fails the row.
void expectOrdinals(std::initializer_list<OrdinalCase> cases) {
    for (const OrdinalCase& c : cases) {
        EXPECT_EQ(numToOrdinal(c.number, c.label), std::string(c.ordinal))
            << c.number << ", " << c.label;
    }
}

// Only the last word changes; 21 and 112 keep their leading cardinal words and so have no blank,
// while 200 and 1000 become single words.
TEST(NumToOrdinal, TurnsTheLastWordIntoAnOrdinal) {
    expectOrdinals({
        {"1", "Masculine Nominative", " первый"},
        {"2", "Masculine Nominative", " второй"},
        {"3", "Masculine Nominative", " третий"},
        {"4", "Masculine Nominative", " четвёртый"},
        {"5", "Masculine Nominative", " пятый"},
        {"6", "Masculine Nominative", " шестой"},
        {"7", "Masculine Nominative", " седьмой"},
        {"8", "Masculine Nominative", " восьмой"},
        {"11", "Masculine Nominative", " одиннадцатый"},
        {"21", "Masculine Nominative", "двадцать первый"},
        {"40", "Masculine Nominative", " сороковой"},
        {"90", "Masculine Nominative", " девяностый"},
        {"100", "Masculine Nominative", " сотый"},
        {"200", "Masculine Nominative", " двухсотый"},
        {"112", "Masculine Nominative", "сто двенадцатый"},
        {"1000", "Masculine Nominative", " тысячный"},
        {"1500", "Masculine Nominative", "тысяча пятисотый"},
    });
}

// A round count of thousands or millions becomes one word: the count in the genitive joined to the
// ordinal of the scale word, as двенадцати plus тысячный.
TEST(NumToOrdinal, JoinsScaleWordsIntoTheOrdinal) {
    expectOrdinals({
        {"12000", "Masculine Nominative", " двенадцатитысячный"},
        {"25000", "Masculine Nominative", " двадцатипятитысячный"},
        {"1000000", "Masculine Nominative", " миллионный"},
        {"2000000", "Masculine Nominative", " двухмиллионный"},
        {"35000000", "Masculine Nominative", " тридцатипятимиллионный"},
    });
}

// A round thousand or million is one word made of the genitive of its whole count and the
// scale word, except that сто, девяносто and одно (for один) stay as they are.
TEST(NumToOrdinal, MakesOneWordOfARoundThousandOrMillion) {
    // 2021000 and 1001000 show that only the last non-zero group joins its scale word, while
    // higher groups stay cardinal words; a count of exactly one is dropped, so 1001000 ends in
    // тысячный.
    expectOrdinals({
        {"2000", "Masculine Nominative", " двухтысячный"},
        {"11000", "Masculine Nominative", " одиннадцатитысячный"},
        {"21000", "Masculine Nominative", " двадцатиоднотысячный"},
        {"22000", "Masculine Nominative", " двадцатидвухтысячный"},
        {"40000", "Masculine Nominative", " сорокатысячный"},
        {"90000", "Masculine Nominative", " девяностотысячный"},
        {"100000", "Masculine Nominative", " стотысячный"},
        {"101000", "Masculine Nominative", " стооднотысячный"},
        {"111000", "Masculine Nominative", " стоодиннадцатитысячный"},
        {"200000", "Masculine Nominative", " двухсоттысячный"},
        {"999000", "Masculine Nominative", " девятисотдевяностодевятитысячный"},
        {"2000000", "Masculine Nominative", " двухмиллионный"},
        {"2021000", "Masculine Nominative", "два миллиона двадцатиоднотысячный"},
        {"1001000", "Masculine Nominative", "миллион тысячный"},
        {"3000000000", "Masculine Nominative", " трёхмиллиардный"},
        {"7000000000000", "Masculine Nominative", " семитриллионный"},
    });
}

// Leading words stay a nominative cardinal, whose count agrees with тысяча.
TEST(NumToOrdinal, KeepsTheLeadingWordsACardinal) {
    // Whatever the label, the leading words stay nominative, so 21001 keeps одна тысяча before
    // первый.
    expectOrdinals({
        {"21001", "Masculine Nominative", "двадцать одна тысяча первый"},
        {"101005", "Masculine Nominative", "сто одна тысяча пятый"},
        {"2100", "Masculine Nominative", "две тысячи сотый"},
        {"21000100", "Masculine Nominative", "двадцать один миллион сотый"},
        {"1120", "Masculine Nominative", "тысяча сто двадцатый"},
        {"1014", "Masculine Nominative", "тысяча четырнадцатый"},
    });
}

TEST(NumToOrdinal, DeclinesTheLastWordInEveryLabel) {
    // Grids in everyLabel order: a one-word ordinal, where every cell keeps the blank, a
    // several-word one ending in третий with its soft endings, and сороковой.
    const DeclensionTable tables[] = {
        {"21000", {" двадцатиоднотысячный",  " двадцатиоднотысячная",  " двадцатиоднотысячное",
                   " двадцатиоднотысячные",  " двадцатиоднотысячный",  " двадцатиоднотысячную",
                   " двадцатиоднотысячное",  " двадцатиоднотысячные",  " двадцатиоднотысячному",
                   " двадцатиоднотысячной",  " двадцатиоднотысячному", " двадцатиоднотысячным",
                   " двадцатиоднотысячного", " двадцатиоднотысячной",  " двадцатиоднотысячного",
                   " двадцатиоднотысячных",  " двадцатиоднотысячном",  " двадцатиоднотысячной",
                   " двадцатиоднотысячном",  " двадцатиоднотысячных",  " двадцатиоднотысячным",
                   " двадцатиоднотысячной",  " двадцатиоднотысячным",  " двадцатиоднотысячными"}},
        {"21003", {"двадцать одна тысяча третий",   "двадцать одна тысяча третья",
                   "двадцать одна тысяча третье",   "двадцать одна тысяча третьи",
                   "двадцать одна тысяча третий",   "двадцать одна тысяча третью",
                   "двадцать одна тысяча третье",   "двадцать одна тысяча третьи",
                   "двадцать одна тысяча третьему", "двадцать одна тысяча третьей",
                   "двадцать одна тысяча третьему", "двадцать одна тысяча третьим",
                   "двадцать одна тысяча третьего", "двадцать одна тысяча третьей",
                   "двадцать одна тысяча третьего", "двадцать одна тысяча третьих",
                   "двадцать одна тысяча третьем",  "двадцать одна тысяча третьей",
                   "двадцать одна тысяча третьем",  "двадцать одна тысяча третьих",
                   "двадцать одна тысяча третьим",  "двадцать одна тысяча третьей",
                   "двадцать одна тысяча третьим",  "двадцать одна тысяча третьими"}},
        {"40", {" сороковой",  " сороковая", " сороковое",  " сороковые",    //
                " сороковой",  " сороковую", " сороковое",  " сороковые",    //
                " сороковому", " сороковой", " сороковому", " сороковым",    //
                " сорокового", " сороковой", " сорокового", " сороковых",    //
                " сороковом",  " сороковой", " сороковом",  " сороковых",    //
                " сороковым",  " сороковой", " сороковым",  " сороковыми"}}, //
    };
    for (const DeclensionTable& table : tables) {
        for (const DeclensionLabel label : everyLabel()) {
            // Each grid is checked under all 24 labels; for example, Neuter Dative reads cell 2 *
            // 4 + 2 = 10, which for 40 is " сороковому".
            EXPECT_EQ(numToOrdinal(table.word, labelText(label)), std::string(table.formFor(label)))
                << table.word << ", " << labelText(label);
        }
    }
}

// Accepted answers carry no leading blank; variants include the animate accusative, as двадцать
// первого, the -ею and -ою instrumental, and одна тысяча before the ordinal of a number just above
// a thousand.
TEST(OrdinalAnswers, AcceptEveryRightSpellingTheUsualOneFirst) {
    expectAnswers(
        ordinalAnswers,
        {
            {"3", "Masculine Nominative", {"третий"}},
            {"21", "Masculine Accusative", {"двадцать первый", "двадцать первого"}},
            {"2", "Plural Accusative", {"вторые", "вторых"}},
            {"3", "Feminine Instrumental", {"третьей", "третьею"}},
            {"1001", "Neuter Genitive", {"тысяча первого", "одна тысяча первого"}},
            {"21000", "Feminine Instrumental", {"двадцатиоднотысячной", "двадцатиоднотысячною"}},
            {"4", "Neuter Nominative", {"четвёртое"}},
        });
    // Zero has no ordinal, so the list is empty.
    EXPECT_THAT(ordinalAnswers("0", "Masculine Nominative"), ::testing::IsEmpty());
    // The In English label names no case or gender and yields an empty list.
    EXPECT_THAT(ordinalAnswers("5", "In English"), ::testing::IsEmpty());
}

// The shown ordinal of every number below a million, each in a label of its own, is well formed
// and is the first accepted answer.
TEST(OrdinalAnswers, AreWellFormedForEveryNumberBelowAMillion) {
    const auto labels = everyLabel();
    std::array<std::string, labels.size()> labelTexts;
    std::ranges::transform(labels, labelTexts.begin(), labelText);
    int faults = 0;
    // Starts at 1 because zero has no ordinal; the label index uses the same (n + n / 1000) % 24
    // spread as the cardinal sweep, so both groups meet every label.
    for (int n = 1; n < 1'000'000 && faults < 10; ++n) {
        const std::string& label = labelTexts[static_cast<std::size_t>(n + n / 1000) % 24];
        // Only an ordinal of one word starts with the blank.
        const std::string raw = numToOrdinal(std::to_string(n), label);
        // faultIn sees the ordinal without its leading blank.
        const std::string shown = raw.starts_with(' ') ? raw.substr(1) : raw;
        std::string fault = faultIn(shown);
        // A blank is allowed only before a single word, so a raw result such as " сто первый"
        // counts as a fault even when its words are well formed.
        if (fault.empty() && raw.starts_with(' ') && shown.find(' ') != std::string::npos) {
            fault = "a leading blank before several words";
        }
        if (!fault.empty()) {
            ADD_FAILURE() << n << ", " << label << ": " << fault << " in \"" << raw << '"';
            ++faults;
        }
    }
    // Every 97th number is checked against ordinalAnswers, with the label picked by n % 24 alone;
    // the list must not be empty and must open with the shown ordinal minus its blank.
    for (int n = 1; n < 1'000'000; n += 97) {
        const std::string label = labelTexts[static_cast<std::size_t>(n) % 24];
        const std::vector<std::string> answers = ordinalAnswers(std::to_string(n), label);
        ASSERT_FALSE(answers.empty()) << n;
        std::string shown = numToOrdinal(std::to_string(n), label);
        if (shown.starts_with(' ')) {
            shown.erase(0, 1);
        }
        EXPECT_EQ(answers.front(), shown) << n << ", " << label;
        // Every accepted spelling, not only the first, must pass faultIn.
        for (const std::string& answer : answers) {
            ASSERT_EQ(faultIn(answer), "") << n << ", " << label << ": " << answer;
        }
    }
}

// The letter case of the label does not matter, as the lowercase 25000 row shows; 1003 keeps
// тысяча in the nominative while третий takes the feminine accusative третью.
TEST(NumToOrdinal, DeclinesTheOrdinalForTheLabel) {
    expectOrdinals({
        {"21", "Feminine Genitive", "двадцать первой"},
        {"2", "Plural Instrumental", " вторыми"},
        {"1500", "Neuter Prepositional", "тысяча пятисотом"},
        {"25000", "feminine nominative", " двадцатипятитысячная"},
        {"3", "Feminine Nominative", " третья"},
        {"23", "Plural Genitive", "двадцать третьих"},
        {"103", "Neuter Dative", "сто третьему"},
        {"1003", "Masculine Nominative", "тысяча третий"},
        {"1003", "Feminine Accusative", "тысяча третью"},
    });
}

// Blanks and leading zeros are stripped as for cardinals, giving the one-word седьмой with its
// blank.
TEST(NumToOrdinal, NormalisesTheNumberText) {
    expectOrdinals({{" 007 ", "Masculine Nominative", " седьмой"}});
}

// Unlike numToText, zero, written as 0 or 000, gives empty text; 10^15 is over the fifteen-digit
// limit.
TEST(NumToOrdinal, GivesEmptyTextForZeroAndForAnythingButAWholeNumber) {
    for (const std::string_view number : {"0", "000", "", "abc", "-3", "2.5", "1000000000000000"}) {
        EXPECT_EQ(numToOrdinal(number, "Masculine Nominative"), "") << number;
    }
}

} // namespace
} // namespace lexibor::words

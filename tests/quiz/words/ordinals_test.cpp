#include "quiz/words/ordinals.h"

#include <gtest/gtest.h>

namespace lexibor::words {
namespace {

struct OrdinalCase {
    std::string_view number;
    std::string_view label;
    std::string_view ordinal;
};

void expectOrdinals(std::initializer_list<OrdinalCase> cases) {
    for (const OrdinalCase& c : cases) {
        EXPECT_EQ(numToOrdinal(c.number, c.label), std::string(c.ordinal))
            << c.number << ", " << c.label;
    }
}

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

TEST(NumToOrdinal, JoinsScaleWordsIntoTheOrdinal) {
    expectOrdinals({
        {"12000", "Masculine Nominative", " двенадцатитысячный"},
        {"25000", "Masculine Nominative", " двадцатипятитысячный"},
        {"1000000", "Masculine Nominative", " миллионный"},
        {"2000000", "Masculine Nominative", " двухмиллионный"},
        {"35000000", "Masculine Nominative", " тридцатипятимиллионный"},
    });
}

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

TEST(NumToOrdinal, NormalisesTheNumberText) {
    expectOrdinals({{" 007 ", "Masculine Nominative", " седьмой"}});
}

TEST(NumToOrdinal, GivesEmptyTextForZeroAndForAnythingButAWholeNumber) {
    for (const std::string_view number : {"0", "000", "", "abc", "-3", "2.5", "1000000000000000"}) {
        EXPECT_EQ(numToOrdinal(number, "Masculine Nominative"), "") << number;
    }
}

} // namespace
} // namespace lexibor::words

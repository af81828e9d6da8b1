/*
 * Parameterised tests for guessAdjectiveForms. Each case gives a word and an AdjectiveFormType and
 * expects the six boxes after one run. Every run starts from boxes that all hold "kept", so a box
 * the run does not write still reads "kept". Comparatives runs every case with Both; it includes
 * stems with no simple comparative, whose first two boxes stay kept, and upper-case words, where
 * only the added ending is lower case. ShortForms checks ShortOnly, which writes only the four
 * short boxes, and LongOnly, which writes only the comparative and superlative.
 */
#include "entry/morph/adjective_forms.h"

#include "forms_printing.h"

#include <gtest/gtest.h>

namespace lexibor::morph {
namespace {

using testing::recordOf;
using Texts = std::array<std::string_view, 6>;

struct AdjectiveCase {
    std::string_view word;
    AdjectiveFormType type;
    Texts after; // Comp Super ShortMas ShortFem ShortNeu ShortPlu; "kept" marks a kept box
};

// Lets a failing case be printed by its word alone in test output.
void PrintTo(const AdjectiveCase& c, std::ostream* out) {
    *out << c.word;
}

class GuessAdjectiveFormsTest : public ::testing::TestWithParam<AdjectiveCase> {};

TEST_P(GuessAdjectiveFormsTest, WritesTheFormsOfTheStepsThatRun) {
    const AdjectiveCase& c = GetParam();
    // The same typed record for every case, so a step that does not run shows as "kept" in each of
    // its boxes.
    const AdjectiveForms typed =
        recordOf(adjectiveFields, {"kept", "kept", "kept", "kept", "kept", "kept"});
    // recordOf fills the fields in adjectiveFields order, so each case's six texts must follow the
    // order given beside the after field.
    EXPECT_EQ(guessAdjectiveForms(c.word, c.type, typed), recordOf(adjectiveFields, c.after));
}

// Every Comparatives case runs with this type.
constexpr auto both = AdjectiveFormType::Both;

INSTANTIATE_TEST_SUITE_P(
    Comparatives, GuessAdjectiveFormsTest,
    ::testing::Values(
        AdjectiveCase{"красивый",
                      both,
                      {"красивее", "красивейший", "красив", "красива", "красиво", "красивы"}},
        AdjectiveCase{"тихий", both, {"тише", "тишайший", "тих", "тиха", "тихо", "тихи"}},
        AdjectiveCase{
            "дорогой", both, {"дороже", "дорожайший", "дорог", "дорога", "дорого", "дороги"}},
        AdjectiveCase{
            "молодой", both, {"моложе", "молодейший", "молод", "молода", "молодо", "молоды"}},
        AdjectiveCase{
            "простой", both, {"проще", "простейший", "прост", "проста", "просто", "просты"}},
        AdjectiveCase{
            "богатый", both, {"богаче", "богатейший", "богат", "богата", "богато", "богаты"}},
        AdjectiveCase{
            "крепкий", both, {"крепче", "крепчайший", "крепк", "крепка", "крепко", "крепки"}},
        AdjectiveCase{"ТИХИЙ", both, {"ТИше", "ТИшайший", "ТИХ", "ТИХа", "ТИХо", "ТИХи"}},
        // ск, ко, ов, ве, ев before the ending: no simple comparative.
        AdjectiveCase{"новый", both, {"kept", "kept", "нов", "нова", "ново", "новы"}},
        AdjectiveCase{"русский", both, {"kept", "kept", "русск", "русска", "русско", "русски"}},
        AdjectiveCase{"РОЗОВЫЙ", both, {"kept", "kept", "РОЗОВ", "РОЗОВа", "РОЗОВо", "РОЗОВы"}},
        // Comparative of four letters cuts down to nothing before -ще.
        AdjectiveCase{"стый", both, {"ще", "стейший", "ст", "ста", "сто", "сты"}}));

INSTANTIATE_TEST_SUITE_P(
    ShortForms, GuessAdjectiveFormsTest,
    ::testing::Values(AdjectiveCase{"хороший",
                                    AdjectiveFormType::ShortOnly,
                                    {"kept", "kept", "хорош", "хороша", "хороше", "хороши"}},
                      AdjectiveCase{"куцый",
                                    AdjectiveFormType::ShortOnly,
                                    {"kept", "kept", "куц", "куца", "куце", "куцы"}},
                      // An adjective entered in its short form is its own masculine short form.
                      AdjectiveCase{"рад",
                                    AdjectiveFormType::ShortOnly,
                                    {"kept", "kept", "рад", "рада", "радо", "рады"}},
                      AdjectiveCase{"красивый",
                                    AdjectiveFormType::LongOnly,
                                    {"красивее", "красивейший", "kept", "kept", "kept", "kept"}}));

} // namespace
} // namespace lexibor::morph

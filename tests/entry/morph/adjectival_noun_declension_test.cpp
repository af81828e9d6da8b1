#include "entry/morph/adjectival_noun_declension.h"

#include "forms_printing.h"

#include <gtest/gtest.h>

namespace lexibor::morph {
namespace {

using testing::recordOf;
using Texts = std::array<std::string_view, 11>;

struct AdjectivalCase {
    std::string_view word;
    NounOptions options;
    Texts after;
};

void PrintTo(const AdjectivalCase& c, std::ostream* out) {
    *out << c.word;
}

class DeclineAdjectivalNounTest : public ::testing::TestWithParam<AdjectivalCase> {};

// Every box is typed before the run, so a box the run leaves alone shows as its letter.
const NounForms typed =
    recordOf(nounFields, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"});

TEST_P(DeclineAdjectivalNounTest, OverwritesEveryFormOfTheStagesThatRun) {
    const AdjectivalCase& c = GetParam();
    EXPECT_EQ(declineAdjectivalNoun(c.word, c.options, typed), recordOf(nounFields, c.after));
}

// Box order: AccSing DatSing GenSing PreSing InsSing NomPlur AccPlur DatPlur GenPlur PrePlur
// InsPlur
INSTANTIATE_TEST_SUITE_P(
    Cases, DeclineAdjectivalNounTest,
    ::testing::Values(
        AdjectivalCase{"рабочий",
                       {.gender = NounGender::Masculine, .animate = true},
                       {"рабочего", "рабочему", "рабочего", "рабочем", "рабочим", "рабочие",
                        "рабочих", "рабочим", "рабочих", "рабочих", "рабочими"}},
        AdjectivalCase{"выходной",
                       {.gender = NounGender::Masculine},
                       {"выходной", "выходному", "выходного", "выходном", "выходным", "выходные",
                        "выходные", "выходным", "выходных", "выходных", "выходными"}},
        // Only a masculine noun takes the genitive as its accusative singular.
        AdjectivalCase{"животное",
                       {.gender = NounGender::Neuter, .animate = true},
                       {"животное", "животному", "животного", "животном", "животным", "животные",
                        "животных", "животным", "животных", "животных", "животными"}},
        AdjectivalCase{"будущее",
                       {.gender = NounGender::Neuter},
                       {"будущее", "будущему", "будущего", "будущем", "будущим", "будущие",
                        "будущие", "будущим", "будущих", "будущих", "будущими"}},
        AdjectivalCase{"столовая",
                       {.gender = NounGender::Feminine},
                       {"столовую", "столовой", "столовой", "столовой", "столовой", "столовые",
                        "столовые", "столовым", "столовых", "столовых", "столовыми"}},
        AdjectivalCase{"ПЕРЕДНЯЯ",
                       {.gender = NounGender::Feminine},
                       {"ПЕРЕДНюю", "ПЕРЕДНей", "ПЕРЕДНей", "ПЕРЕДНей", "ПЕРЕДНей", "ПЕРЕДНие",
                        "ПЕРЕДНие", "ПЕРЕДНим", "ПЕРЕДНих", "ПЕРЕДНих", "ПЕРЕДНими"}},
        // Plural-only: singular boxes untouched; -ые rebuilds the word, -ие is not a soft
        // ending and gives the hard plural.
        AdjectivalCase{"выходные",
                       {.gender = NounGender::Plural},
                       {"a", "b", "c", "d", "e", "выходные", "выходные", "выходным", "выходных",
                        "выходных", "выходными"}},
        AdjectivalCase{"рабочие",
                       {.gender = NounGender::Plural, .animate = true},
                       {"a", "b", "c", "d", "e", "рабочые", "рабочых", "рабочым", "рабочых",
                        "рабочых", "рабочыми"}},
        // Singular only: plural boxes untouched.
        AdjectivalCase{"мороженое",
                       {.gender = NounGender::Neuter, .singularOnly = true},
                       {"мороженое", "мороженому", "мороженого", "мороженом", "мороженым", "f", "g",
                        "h", "i", "j", "k"}}));

} // namespace
} // namespace lexibor::morph

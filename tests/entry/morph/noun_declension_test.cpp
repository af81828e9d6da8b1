#include "entry/morph/noun_declension.h"

#include "forms_printing.h"

#include <gtest/gtest.h>

namespace lexibor::morph {
namespace {

using testing::recordOf;
using Texts = std::array<std::string_view, 11>;

constexpr NounOptions masculine{.gender = NounGender::Masculine};
constexpr NounOptions animateMasculine{.gender = NounGender::Masculine, .animate = true};
constexpr NounOptions feminine{.gender = NounGender::Feminine};
constexpr NounOptions neuter{.gender = NounGender::Neuter};
constexpr NounOptions pluralOnly{.gender = NounGender::Plural};

struct DeclensionCase {
    std::string_view word;
    NounOptions options;
    Texts before; // box texts before the run, in box order
    Texts after;
};

void PrintTo(const DeclensionCase& c, std::ostream* out) {
    *out << c.word;
}

class DeclineNounTest : public ::testing::TestWithParam<DeclensionCase> {};

TEST_P(DeclineNounTest, WritesTheRowsFormsAndKeepsTheRest) {
    const DeclensionCase& c = GetParam();
    EXPECT_EQ(declineNoun(c.word, c.options, recordOf(nounFields, c.before)),
              recordOf(nounFields, c.after));
}

// Box order: AccSing DatSing GenSing PreSing InsSing NomPlur AccPlur DatPlur GenPlur PrePlur
// InsPlur
INSTANTIATE_TEST_SUITE_P(
    Masculine, DeclineNounTest,
    ::testing::Values(
        // Soft stem (-й, -ь): genitive plural in -ев after -й, -ей after -ь.
        DeclensionCase{"музей",
                       masculine,
                       {},
                       {"музей", "музею", "музея", "музее", "музеем", "музеи", "музеи", "музеям",
                        "музеев", "музеях", "музеями"}},
        DeclensionCase{"словарь",
                       masculine,
                       {},
                       {"словарь", "словарю", "словаря", "словаре", "словарем", "словари",
                        "словари", "словарям", "словарей", "словарях", "словарями"}},
        // Sibilant or velar stem: plural in -и; genitive plural -ей after a sibilant, -ов after a
        // velar.
        DeclensionCase{"нож",
                       masculine,
                       {},
                       {"нож", "ножу", "ножа", "ноже", "ножом", "ножи", "ножи", "ножам", "ножей",
                        "ножах", "ножами"}},
        DeclensionCase{"урок",
                       masculine,
                       {},
                       {"урок", "уроку", "урока", "уроке", "уроком", "уроки", "уроки", "урокам",
                        "уроков", "уроках", "уроками"}},
        // Other hard stem, animate: the accusatives follow the genitives.
        DeclensionCase{"студент",
                       animateMasculine,
                       {},
                       {"студента", "студенту", "студента", "студенте", "студентом", "студенты",
                        "студентов", "студентам", "студентов", "студентах", "студентами"}},
        // Other hard stem: keeps a typed irregular plural and builds the plural from it.
        DeclensionCase{"город",
                       masculine,
                       {"", "", "", "", "", "города"},
                       {"город", "городу", "города", "городе", "городом", "города", "города",
                        "городам", "городов", "городах", "городами"}},
        // A sibilant or velar stem replaces a typed plural.
        DeclensionCase{"нож",
                       masculine,
                       {"", "", "", "", "", "ножы"},
                       {"нож", "ножу", "ножа", "ноже", "ножом", "ножи", "ножи", "ножам", "ножей",
                        "ножах", "ножами"}},
        // Letter tests ignore case; endings are lower case.
        DeclensionCase{"МУЗЕЙ",
                       masculine,
                       {},
                       {"МУЗЕЙ", "МУЗЕю", "МУЗЕя", "МУЗЕе", "МУЗЕем", "МУЗЕи", "МУЗЕи", "МУЗЕям",
                        "МУЗЕев", "МУЗЕях", "МУЗЕями"}}));

INSTANTIATE_TEST_SUITE_P(
    Feminine, DeclineNounTest,
    ::testing::Values(
        // Hard stem (-а): -и after a velar, -ы otherwise; the genitive plural is the bare stem.
        DeclensionCase{"книга",
                       feminine,
                       {},
                       {"книгу", "книге", "книги", "книге", "книгой", "книги", "книги", "книгам",
                        "книг", "книгах", "книгами"}},
        DeclensionCase{"лампа",
                       feminine,
                       {},
                       {"лампу", "лампе", "лампы", "лампе", "лампой", "лампы", "лампы", "лампам",
                        "ламп", "лампах", "лампами"}},
        DeclensionCase{"КНИГА",
                       feminine,
                       {},
                       {"КНИГу", "КНИГе", "КНИГи", "КНИГе", "КНИГой", "КНИГи", "КНИГи", "КНИГам",
                        "КНИГ", "КНИГах", "КНИГами"}},
        // Animacy only touches the accusative plural of a feminine noun.
        DeclensionCase{"собака",
                       {.gender = NounGender::Feminine, .animate = true},
                       {},
                       {"собаку", "собаке", "собаки", "собаке", "собакой", "собаки", "собак",
                        "собакам", "собак", "собаках", "собаками"}},
        // Soft stem in -ь.
        DeclensionCase{"тетрадь",
                       feminine,
                       {},
                       {"тетрадь", "тетради", "тетради", "тетраде", "тетрадью", "тетради",
                        "тетради", "тетрадям", "тетрадей", "тетрадях", "тетрадями"}},
        // Soft stem in -ия keeps the dative in -е (армие), the genitive plural is -ий.
        DeclensionCase{"армия",
                       feminine,
                       {},
                       {"армию", "армие", "армии", "армие", "армией", "армии", "армии", "армиям",
                        "армий", "армиях", "армиями"}},
        // Soft stem in -ья: genitive plural from the word without -ья.
        DeclensionCase{"статья",
                       feminine,
                       {},
                       {"статью", "статьи", "статьи", "статье", "статьей", "статьи", "статьи",
                        "статьям", "статей", "статьях", "статьями"}},
        DeclensionCase{"неделя",
                       feminine,
                       {},
                       {"неделю", "недели", "недели", "неделе", "неделей", "недели", "недели",
                        "неделям", "недель", "неделях", "неделями"}},
        // A typed soft genitive plural survives; the -ий rule overwrites one.
        DeclensionCase{"тетрадь",
                       feminine,
                       {"", "", "", "", "", "", "", "", "тетрадок"},
                       {"тетрадь", "тетради", "тетради", "тетраде", "тетрадью", "тетради",
                        "тетради", "тетрадям", "тетрадок", "тетрадях", "тетрадями"}},
        DeclensionCase{"армия",
                       feminine,
                       {"", "", "", "", "", "", "", "", "армиев"},
                       {"армию", "армие", "армии", "армие", "армией", "армии", "армии", "армиям",
                        "армий", "армиях", "армиями"}}));

INSTANTIATE_TEST_SUITE_P(
    NeuterAndPlural, DeclineNounTest,
    ::testing::Values(
        DeclensionCase{"здание",
                       neuter,
                       {},
                       {"здание", "зданию", "здания", "здании", "зданием", "здания", "здания",
                        "зданиям", "зданий", "зданиях", "зданиями"}},
        DeclensionCase{"море",
                       neuter,
                       {},
                       {"море", "морю", "моря", "море", "морем", "моря", "моря", "морям", "морей",
                        "морях", "морями"}},
        // The stem is not checked for clusters: окн.
        DeclensionCase{"окно",
                       neuter,
                       {},
                       {"окно", "окну", "окна", "окне", "окном", "окна", "окна", "окнам", "окн",
                        "окнах", "окнами"}},
        // Animate neuter keeps the accusative singular, takes the genitive in the plural.
        DeclensionCase{"существо",
                       {.gender = NounGender::Neuter, .animate = true},
                       {},
                       {"существо", "существу", "существа", "существе", "существом", "существа",
                        "существ", "существам", "существ", "существах", "существами"}},
        // Plural-only: singular boxes untouched, hard only for -ы.
        DeclensionCase{
            "часы",
            pluralOnly,
            {"a", "b", "c", "d", "e"},
            {"a", "b", "c", "d", "e", "часы", "часы", "часам", "час", "часах", "часами"}},
        DeclensionCase{"сани",
                       pluralOnly,
                       {},
                       {"", "", "", "", "", "сани", "сани", "саням", "", "санях", "санями"}},
        DeclensionCase{"брюки",
                       pluralOnly,
                       {},
                       {"", "", "", "", "", "брюки", "брюки", "брюкям", "", "брюкях", "брюкями"}}));

INSTANTIATE_TEST_SUITE_P(
    SingularOnly, DeclineNounTest,
    ::testing::Values(DeclensionCase{"стол",
                                     {.gender = NounGender::Masculine, .singularOnly = true},
                                     {"", "", "", "", "", "", "", "x"},
                                     {"стол", "столу", "стола", "столе", "столом", "", "", "x"}},
                      DeclensionCase{"вода",
                                     {.gender = NounGender::Feminine, .singularOnly = true},
                                     {},
                                     {"воду", "воде", "воды", "воде", "водой"}}));

TEST(DeclineNoun, SecondRunKeepsTheSoftGenitivePluralOfTheFirst) {
    // First run with the wrong gender, then corrected: the genitive plural of the first run stays,
    // the other plural cases are rewritten.
    const NounForms first = declineNoun("тетрадь", neuter, {});
    ASSERT_EQ(first.GenPlur, "тетрад");
    const NounForms second = declineNoun("тетрадь", feminine, first);
    EXPECT_EQ(second, recordOf(nounFields,
                               {"тетрадь", "тетради", "тетради", "тетраде", "тетрадью", "тетради",
                                "тетради", "тетрадям", "тетрад", "тетрадях", "тетрадями"}));
}

TEST(CopyIndeclinable, CopiesTheWordIntoEveryAllowedBox) {
    const NounForms typed =
        recordOf(nounFields, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"});
    const Texts allCafe{"кафе", "кафе", "кафе", "кафе", "кафе", "кафе",
                        "кафе", "кафе", "кафе", "кафе", "кафе"};
    EXPECT_EQ(copyIndeclinable("кафе", neuter, typed), recordOf(nounFields, allCafe));
    EXPECT_EQ(copyIndeclinable("кафе", {.gender = NounGender::Neuter, .singularOnly = true}, typed),
              recordOf(nounFields,
                       {"кафе", "кафе", "кафе", "кафе", "кафе", "f", "g", "h", "i", "j", "k"}));
    EXPECT_EQ(copyIndeclinable("жалюзи", pluralOnly, typed),
              recordOf(nounFields, {"a", "b", "c", "d", "e", "жалюзи", "жалюзи", "жалюзи", "жалюзи",
                                    "жалюзи", "жалюзи"}));
}

TEST(GuessNounForms, RunsTheRulesOfTheChosenDeclension) {
    const NounForms typed = recordOf(nounFields, {"", "", "", "", "", "", "", "", "x"});
    for (const NounDeclension declension :
         {NounDeclension::Declinable, NounDeclension::Indeclinable, NounDeclension::Adjectival}) {
        NounOptions options = masculine;
        options.declension = declension;
        const NounForms guessed = guessNounForms("рабочий", options, typed);
        EXPECT_EQ(guessed.DatSing, declension == NounDeclension::Declinable     ? "рабочию"
                                   : declension == NounDeclension::Indeclinable ? "рабочий"
                                                                                : "рабочему");
    }
}

} // namespace
} // namespace lexibor::morph

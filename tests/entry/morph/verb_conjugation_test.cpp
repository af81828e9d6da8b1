/*
 * Parameterised tests pass an infinitive, a reflex mode and an aspect to guessVerbForms over a
 * record whose boxes all hold "-", then compare the whole record with an expected row, so a "-"
 * marks a box no rule reached. The case suites are grouped by first conjugation, second
 * conjugation, reflexives, and infinitives that are only partly covered or not covered at all.
 * Separate tests check the stem consonant alternation seen in the first person singular, the
 * passive past participle built on the first-person stem that guessVerbForms reports, and
 * reflexOf, which reads the reflex mode from a dictionary form.
 */
#include "entry/morph/verb_conjugation.h"

#include "forms_printing.h"

#include <gtest/gtest.h>

namespace lexibor::morph {
namespace {

using testing::recordOf;
using Texts = std::array<std::string_view, 17>;

constexpr auto imperfective = Aspect::Imperfective;
constexpr auto perfective = Aspect::Perfective;

struct VerbCase {
    std::string_view word;
    // The reflex mode is passed in beside the word rather than read from it, so "мыть(ся)" must
    // come with Parenthesised and "мыться" with Plain.
    Reflex reflex;
    // Aspect chooses the adverb: imperfective gives "читая" and "неся", perfective gives
    // "прочитав" and "несши", and for "прийти" and perfective "мочь" it leaves the box as typed.
    Aspect aspect;
    Texts after; // in column order; "-" marks a box the run leaves alone
};

// GoogleTest picks up this overload to name a failing parameter by its word instead of dumping the
// struct's bytes.
void PrintTo(const VerbCase& c, std::ostream* out) {
    *out << c.word;
}

// Passed as the typed record, so every box the run does not write comes back as "-" and matches
// the "-" in an expected row.
const VerbForms untouched = recordOf(verbFields, {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
                                                  "-", "-", "-", "-", "-", "-", "-"});

class GuessVerbFormsTest : public ::testing::TestWithParam<VerbCase> {};

// The whole record is compared, so a case fails both when an expected form is missing and when a
// box that should stay "-" was written.
TEST_P(GuessVerbFormsTest, WritesTheFormsOfTheRulesItReaches) {
    const VerbCase& c = GetParam();
    EXPECT_EQ(guessVerbForms(c.word, c.reflex, c.aspect, untouched).forms,
              recordOf(verbFields, c.after));
}

// Column order: Ya Ty Him My Vy Oni / PastMale PastFem PastNeut PastPlur /
// ActPre ActPast PasPre PasPast / Imper1 Imper2 / Adverb
INSTANTIATE_TEST_SUITE_P(
    FirstConjugation, GuessVerbFormsTest,
    ::testing::Values(
        VerbCase{"читать",
                 Reflex::None,
                 imperfective,
                 {"читаю", "читаешь", "читает", "читаем", "читаете", "читают", "читал", "читала",
                  "читало", "читали", "читающий", "читавший", "читаемый", "читанный", "читай",
                  "читайте", "читая"}},
        VerbCase{"прочитать",
                 Reflex::None,
                 perfective,
                 {"прочитаю", "прочитаешь", "прочитает", "прочитаем", "прочитаете", "прочитают",
                  "прочитал", "прочитала", "прочитало", "прочитали", "прочитающий", "прочитавший",
                  "прочитаемый", "прочитанный", "прочитай", "прочитайте", "прочитав"}},
        VerbCase{"ЧИТАТЬ",
                 Reflex::None,
                 imperfective,
                 {"ЧИТАю", "ЧИТАешь", "ЧИТАет", "ЧИТАем", "ЧИТАете", "ЧИТАют", "ЧИТАл", "ЧИТАла",
                  "ЧИТАло", "ЧИТАли", "ЧИТАющий", "ЧИТАвший", "ЧИТАемый", "ЧИТАнный", "ЧИТАй",
                  "ЧИТАйте", "ЧИТАя"}},
        VerbCase{"рисовать",
                 Reflex::None,
                 imperfective,
                 {"рисую", "рисуешь", "рисует", "рисуем", "рисуете", "рисуют", "рисовал",
                  "рисовала", "рисовало", "рисовали", "рисующий", "рисовавший", "рисуемый",
                  "рисованный", "рисуй", "рисуйте", "рисуя"}},
        VerbCase{"воевать",
                 Reflex::None,
                 imperfective,
                 {"воюю", "воюешь", "воюет", "воюем", "воюете", "воюют", "воевал", "воевала",
                  "воевало", "воевали", "воюющий", "воевавший", "воюемый", "воеванный", "воюй",
                  "воюйте", "воюя"}},
        VerbCase{"тянуть",
                 Reflex::None,
                 imperfective,
                 {"тяну", "тянешь", "тянет", "тянем", "тянете", "тянут", "тянул", "тянула",
                  "тянуло", "тянули", "тянущий", "тянувший", "тянемый", "тянутый", "тяни", "тяните",
                  "тяня"}},
        VerbCase{"сеять",
                 Reflex::None,
                 imperfective,
                 {"сею", "сеешь", "сеет", "сеем", "сеете", "сеют", "сеял", "сеяла", "сеяло",
                  "сеяли", "сеющий", "сеявший", "сеемый", "сеянный", "сей", "сейте", "сея"}},
        VerbCase{"быть",
                 Reflex::None,
                 imperfective,
                 {"буду", "будешь", "будет", "будем", "будете", "будут", "был", "была", "было",
                  "были", "будущий", "бывший", "будемый", "бытый", "буди", "будите", "будя"}},
        VerbCase{"колоть",
                 Reflex::None,
                 imperfective,
                 {"колу", "колешь", "колет", "колем", "колете", "колут", "колол", "колола",
                  "кололо", "кололи", "колущий", "коловший", "колемый", "колотый", "коли", "колите",
                  "коля"}},
        // -дти/-йти: no past tense, no passive past participle, no past adverb.
        VerbCase{"идти",
                 Reflex::None,
                 imperfective,
                 {"иду", "идешь", "идет", "идем", "идете", "идут", "-", "-", "-", "-", "идущий",
                  "-", "идемый", "-", "иди", "идите", "идя"}},
        VerbCase{"прийти",
                 Reflex::None,
                 perfective,
                 {"приду", "придешь", "придет", "придем", "придете", "придут", "-", "-", "-", "-",
                  "придущий", "-", "придемый", "-", "приди", "придите", "-"}},
        // Consonant past tense; the perfective takes the adverb in -ши.
        VerbCase{"нести",
                 Reflex::None,
                 imperfective,
                 {"несу", "несешь", "несет", "несем", "несете", "несут", "нес", "несла", "несло",
                  "несли", "несущий", "несший", "несемый", "-", "неси", "несите", "неся"}},
        VerbCase{"нести",
                 Reflex::None,
                 perfective,
                 {"несу", "несешь", "несет", "несем", "несете", "несут", "нес", "несла", "несло",
                  "несли", "несущий", "несший", "несемый", "-", "неси", "несите", "несши"}},
        VerbCase{"мочь",
                 Reflex::None,
                 imperfective,
                 {"могу", "можешь", "может", "можем", "можете", "могут", "мог", "могла", "могло",
                  "могли", "могущий", "могший", "можемый", "-", "моги", "могите", "могя"}},
        VerbCase{"мочь",
                 Reflex::None,
                 perfective,
                 {"могу", "можешь", "может", "можем", "можете", "могут", "мог", "могла", "могло",
                  "могли", "могущий", "могший", "можемый", "-", "моги", "могите", "-"}}));

// The rows show the stem consonant alternating in the first person singular only (б to бл in
// "любить", п to пл in "купить"), the third person plural and present participle taking я after
// the vowel stem "стро" and а after "люб" and "куп", and the perfective adverb taking -в.
INSTANTIATE_TEST_SUITE_P(
    SecondConjugation, GuessVerbFormsTest,
    ::testing::Values(VerbCase{"строить",
                               Reflex::None,
                               imperfective,
                               {"строю", "строишь", "строит", "строим", "строите", "строят",
                                "строил", "строила", "строило", "строили", "строящий", "строивший",
                                "строимый", "строенный", "строй", "стройте", "строя"}},
                      VerbCase{"любить",
                               Reflex::None,
                               imperfective,
                               {"люблу", "любишь", "любит", "любим", "любите", "любат", "любил",
                                "любила", "любило", "любили", "любащий", "любивший", "любимый",
                                "любленный", "люби", "любите", "любя"}},
                      VerbCase{"купить",
                               Reflex::None,
                               perfective,
                               {"куплу", "купишь", "купит", "купим", "купите", "купат", "купил",
                                "купила", "купило", "купили", "купащий", "купивший", "купимый",
                                "купленный", "купи", "купите", "купив"}}));

// With Plain the particle is сь after a vowel and ся after a consonant ("моюсь", "моешься"), and
// Parenthesised puts the same particle in brackets; the passive participles take no particle in
// either mode, and the perfective adverb ends in -вшись.
INSTANTIATE_TEST_SUITE_P(
    Reflexive, GuessVerbFormsTest,
    ::testing::Values(
        VerbCase{"мыться",
                 Reflex::Plain,
                 imperfective,
                 {"моюсь", "моешься", "моется", "моемся", "моетесь", "моются", "мылся", "мылась",
                  "мылось", "мылись", "моющийся", "мывшийся", "моемый", "мытый", "мойся", "мойтесь",
                  "моясь"}},
        VerbCase{"мыть(ся)",
                 Reflex::Parenthesised,
                 imperfective,
                 {"мою(сь)", "моешь(ся)", "моет(ся)", "моем(ся)", "моете(сь)", "моют(ся)",
                  "мыл(ся)", "мыла(сь)", "мыло(сь)", "мыли(сь)", "моющий(ся)", "мывший(ся)",
                  "моемый", "мытый", "мой(ся)", "мойте(сь)", "моя(сь)"}},
        VerbCase{"учиться",
                 Reflex::Plain,
                 imperfective,
                 {"учусь", "учишься", "учится", "учимся", "учитесь", "учатся", "учился", "училась",
                  "училось", "учились", "учащийся", "учившийся", "учимый", "ученный", "учись",
                  "учитесь", "учясь"}},
        VerbCase{"вернуться",
                 Reflex::Plain,
                 perfective,
                 {"вернусь", "вернешься", "вернется", "вернемся", "вернетесь", "вернутся",
                  "вернулся", "вернулась", "вернулось", "вернулись", "вернущийся", "вернувшийся",
                  "вернемый", "вернутый", "вернись", "вернитесь", "вернувшись"}}));

// "дуть" gets only the past tense, the active past participle and "дутый", and "везти" comes back
// entirely as typed, so an unmatched ending writes nothing instead of guessing.
INSTANTIATE_TEST_SUITE_P(PartlyOrNotCovered, GuessVerbFormsTest,
                         ::testing::Values(
                             // -уть outside -нуть: past tense and participle only.
                             VerbCase{"дуть",
                                      Reflex::None,
                                      imperfective,
                                      {"-", "-", "-", "-", "-", "-", "дул", "дула", "дуло", "дули",
                                       "-", "дувший", "-", "дутый", "-", "-", "-"}},
                             // -зти matches no row, and neither past rule.
                             VerbCase{"везти",
                                      Reflex::None,
                                      imperfective,
                                      {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
                                       "-", "-", "-", "-", "-"}}));

// Stem treatment of the first conjugation's alternating stems (the infinitive rows in -нуть and
// -оть) and the second conjugation's first person, seen in the first person singular. Most of
// these stems are invented so that every consonant of the rules is reached.
TEST(GuessVerbForms, AlternatesTheStemConsonant) {
    // The -оть rows and the -ить verbs together reach б to бл, ст and ск to щ, т and к to ч, з and
    // д to ж, and с and х to ш; "тоть" checks a stem that is a single consonant, which alternates
    // to "ч".
    const std::array<std::pair<std::string_view, std::string_view>, 14> cases{{
        {"руботь", "рублу"},
        {"свистоть", "свищу"},
        {"плескоть", "плещу"},
        {"метоть", "мечу"},
        {"пекоть", "печу"},
        {"возоть", "вожу"},
        {"пасоть", "пашу"},
        {"пахоть", "пашу"},
        {"тоть", "чу"},
        {"просить", "прошу"},
        {"чистить", "чищу"},
        {"платить", "плачу"},
        {"возить", "вожу"},
        {"ходить", "хожу"},
    }};
    for (const auto& [infinitive, firstPerson] : cases) {
        // An empty typed record is passed and only the first person singular is compared, so each
        // case isolates the alternation.
        EXPECT_EQ(guessVerbForms(infinitive, Reflex::None, imperfective, {}).forms.Ya, firstPerson)
            << infinitive;
    }
}

// A second-conjugation passive past participle takes the alternated first-person stem ("прош"
// gives "прошенный"), and the run also reports that stem in firstPersonStem.
TEST(GuessVerbForms, BuildsThePassivePastOfSecondConjugationOnTheFirstPersonStem) {
    const std::array<std::pair<std::string_view, std::string_view>, 4> cases{{
        {"просить", "прошенный"},
        {"чистить", "чищенный"},
        {"платить", "плаченный"},
        {"возить", "воженный"},
    }};
    for (const auto& [infinitive, participle] : cases) {
        const VerbGuess guess = guessVerbForms(infinitive, Reflex::None, perfective, {});
        EXPECT_EQ(guess.forms.PasPast, participle) << infinitive;
        EXPECT_TRUE(guess.firstPersonStem.has_value()) << infinitive;
    }
    // The reported stem is the first person singular without its ending: "любл" from "люблу".
    EXPECT_EQ(guessVerbForms("любить", Reflex::None, imperfective, {}).firstPersonStem, "любл");
    // The first-conjugation "читать" reports no stem.
    EXPECT_EQ(guessVerbForms("читать", Reflex::None, imperfective, {}).firstPersonStem,
              std::nullopt);
}

// Only the endings "ся" and "(ся)" are recognised, in either letter case; "нестись" ends in "сь"
// and gives None, as does the empty string.
TEST(ReflexOf, ReadsTheReflexiveEndingOfTheDictionaryForm) {
    EXPECT_EQ(reflexOf("мыть(ся)"), Reflex::Parenthesised);
    EXPECT_EQ(reflexOf("МЫТЬ(СЯ)"), Reflex::Parenthesised);
    EXPECT_EQ(reflexOf("учиться"), Reflex::Plain);
    EXPECT_EQ(reflexOf("УЧИТЬСЯ"), Reflex::Plain);
    EXPECT_EQ(reflexOf("нестись"), Reflex::None);
    EXPECT_EQ(reflexOf("читать"), Reflex::None);
    EXPECT_EQ(reflexOf(""), Reflex::None);
}

} // namespace
} // namespace lexibor::morph

// Dictionary forms too short for a rule leave that rule's boxes as they were, and no input —
// empty, one letter, digits, Latin, emoji, broken UTF-8, a thousand letters — reads outside a
// string or throws (the sanitizer build checks the reads).

#include "entry/morph/adjectival_noun_declension.h"
#include "entry/morph/adjective_forms.h"
#include "entry/morph/noun_declension.h"
#include "entry/morph/verb_conjugation.h"

#include "forms_printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexibor::morph {
namespace {

using testing::recordOf;

// Eleven one-letter placeholders, filled in the field order of nounFields, so a box a rule writes
// can no longer equal its placeholder and a box it skips still shows which one it was; the plural
// test below expects "h", "i" and "g" back for exactly this reason.
const NounForms typedNoun =
    recordOf(nounFields, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"});
// The six placeholders let a test tell which adjective boxes were written: for "рад" the first two
// keep "a" and "b" while the last four are replaced.
const AdjectiveForms typedAdjective = recordOf(adjectiveFields, {"a", "b", "c", "d", "e", "f"});
// Seventeen placeholders in verb column order; the "ить" case below shows boxes 7 to 10 and 12
// written and every other box keeping its letter.
const VerbForms typedVerb = recordOf(verbFields, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
                                                  "k", "l", "m", "n", "o", "p", "q"});

// Covers the empty word, single letters of one, two and four bytes, byte sequences that are not
// valid UTF-8, bare endings with no stem in front, an emoji run before "ся", and strings long
// enough that an index computed from the end would land far outside a short buffer.
std::vector<std::string> oddWords() {
    return {"",
            "а",
            "Й",
            "ь",
            "7",
            "x",
            "😀",
            "\xd0",
            "\xff\xfe",
            "ый",
            "ся",
            "(ся)",
            "ть",
            "ить",
            "чь",
            "оть",
            "book",
            "12345",
            "😀😀😀😀ся",
            std::string(2000, 'a'),
            std::string(1000, 'a') + "ть"};
}

// Builds 4 × 3 × 2 × 2 = 48 combinations, casting the loop counters straight into the enums, so it
// assumes gender codes 0 to 3 and declension codes 0 to 2 are all valid; the brace order is
// gender, animate, singularOnly, declension.
std::vector<NounOptions> allNounOptions() {
    std::vector<NounOptions> all;
    for (int gender = 0; gender < 4; ++gender) {
        for (int declension = 0; declension < 3; ++declension) {
            for (const bool animate : {false, true}) {
                for (const bool singularOnly : {false, true}) {
                    all.push_back({static_cast<NounGender>(gender), animate, singularOnly,
                                   static_cast<NounDeclension>(declension)});
                }
            }
        }
    }
    return all;
}

// The results are thrown away: the test passes if every call returns, which is 21 words × (48 + 3
// + 6) = 1197 calls, with bad reads left to the sanitizer build.
TEST(OddInput, EveryGeneratorCompletesOnAnyWord) {
    for (const std::string& word : oddWords()) {
        for (const NounOptions& options : allNounOptions()) {
            guessNounForms(word, options, typedNoun);
        }
        for (const auto type :
             {AdjectiveFormType::Both, AdjectiveFormType::LongOnly, AdjectiveFormType::ShortOnly}) {
            guessAdjectiveForms(word, type, typedAdjective);
        }
        for (const auto reflex : {Reflex::None, Reflex::Parenthesised, Reflex::Plain}) {
            for (const auto aspect : {Aspect::Perfective, Aspect::Imperfective}) {
                guessVerbForms(word, reflex, aspect, typedVerb);
            }
        }
    }
}

// Both the regular and the adjectival declension must return the typed record unchanged for a word
// of zero or one character, under all 48 options, whether that character takes two bytes or four.
TEST(OddInput, NounRulesLeaveAWordOfOneLetterAlone) {
    for (const std::string_view word : {"", "а", "ь", "😀"}) {
        for (const NounOptions& options : allNounOptions()) {
            EXPECT_EQ(declineNoun(word, options, typedNoun), typedNoun) << word;
            EXPECT_EQ(declineAdjectivalNoun(word, options, typedNoun), typedNoun) << word;
        }
    }
}

TEST(OddInput, PluralStageNeedsANominativePluralOfTwoLetters) {
    NounForms typed = typedNoun;
    typed.NomPlur = "x"; // kept for a hard stem, too short to give a plural stem
    // Only the gender is set; the other options keep their defaults, and the singular stage still
    // runs, writing "городу" from the hard stem.
    const NounForms forms = declineNoun("город", {.gender = NounGender::Masculine}, typed);
    EXPECT_EQ(forms.DatSing, "городу");
    EXPECT_EQ(forms.NomPlur, "x");
    // DatPlur, GenPlur and AccPlur keep their placeholders, so the whole plural stage is skipped
    // once NomPlur is shorter than two letters.
    EXPECT_EQ(forms.DatPlur, "h");
    EXPECT_EQ(forms.GenPlur, "i");
    EXPECT_EQ(forms.AccPlur, "g");
}

TEST(OddInput, AdjectiveStepsNeedFourAndTwoLetters) {
    // Three letters fall short of the four that the step writing the first two boxes needs, but
    // meet the two the other step needs, so only the last four boxes are written.
    EXPECT_EQ(guessAdjectiveForms("рад", AdjectiveFormType::Both, typedAdjective),
              recordOf(adjectiveFields, {"a", "b", "рад", "рада", "радо", "рады"}));
    // Zero or one letter meets neither threshold, so the whole record comes back as typed.
    for (const std::string_view word : {"", "й", "ж"}) {
        EXPECT_EQ(guessAdjectiveForms(word, AdjectiveFormType::Both, typedAdjective),
                  typedAdjective)
            << word;
    }
}

TEST(OddInput, VerbRulesLeaveBoxesAloneWhenTheInfinitiveIsTooShort) {
    struct Case {
        std::string_view word;
        Reflex reflex;
    };
    // Empty infinitives, infinitives shorter than the vowel-past ending, and class rows that
    // would leave an empty stem (ить, оть, чь): only the past tense of a three-letter
    // infinitive is written, from its one-letter stem.
    for (const Case& c :
         {Case{"", Reflex::None}, Case{"ся", Reflex::Plain}, Case{"(ся)", Reflex::Parenthesised},
          Case{"ся", Reflex::Parenthesised}, Case{"ть", Reflex::None}, Case{"чь", Reflex::None}}) {
        // Every case runs as perfective, so even the adverb box, which depends on aspect, must
        // stay untouched.
        const VerbGuess guess = guessVerbForms(c.word, c.reflex, Aspect::Perfective, typedVerb);
        EXPECT_EQ(guess.forms, typedVerb) << c.word;
        EXPECT_EQ(guess.firstPersonStem, std::nullopt) << c.word;
    }
    // Imperfective "ить" keeps its present, imperative and adverb boxes as typed; besides the past
    // tense, only the active past participle "ивший" is built on the stem "и".
    const VerbGuess guess = guessVerbForms("ить", Reflex::None, Aspect::Imperfective, typedVerb);
    EXPECT_EQ(guess.forms, recordOf(verbFields, {"a", "b", "c", "d", "e", "f", "ил", "ила", "ило",
                                                 "или", "k", "ивший", "m", "n", "o", "p", "q"}));
    EXPECT_EQ(guess.firstPersonStem, std::nullopt);
}

} // namespace
} // namespace lexibor::morph

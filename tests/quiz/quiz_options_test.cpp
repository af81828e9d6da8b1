/*
 * Checks the quiz option table and its readers: each key's kind and default, the order of the
 * check keys, how whole numbers are read from text, and how QuizOptions answers checks, language
 * pairs and unknown keys. It also checks how quiz command names map to quiz kinds and how the
 * numeral kind picks its type from the options.
 */
#include "quiz/quiz_kind.h"
#include "quiz/quiz_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace lexibor::quiz {
namespace {

// Names go into a set, so a repeated name would bring the total below 50. Choices all start at
// "0", and checks all start at "1" except the two named below.
TEST(OptionKeys, HoldEveryKeyOnceWithTheDefaultOfItsKind) {
    std::set<std::string_view> names;
    int choices = 0;
    int checks = 0;
    for (const OptionKey& key : optionKeys()) {
        names.insert(key.name);
        choices += key.kind == OptionKind::Choice;
        checks += key.kind == OptionKind::Check;
        if (key.kind == OptionKind::Choice) {
            EXPECT_EQ(key.defaultText, "0") << key.name;
        }
        if (key.kind == OptionKind::Check) {
            const bool offAtFirst = key.name == "SpeakAns" || key.name == "LatinKeys";
            EXPECT_EQ(key.defaultText, offAtFirst ? "0" : "1") << key.name;
        }
    }
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(choices, 7);
    EXPECT_EQ(checks, 38);
    EXPECT_EQ(findOptionKey("Nmin")->defaultText, "1");
    EXPECT_EQ(findOptionKey("Nques")->defaultText, "10");
    EXPECT_EQ(findOptionKey("Nmax")->defaultText, "100");
    // Lookup is exact: "NounAcc" is a key, used in a later test, but the lower-case spelling finds
    // nothing.
    EXPECT_EQ(findOptionKey("nounacc"), nullptr); // names are exact
}

// A key's position among the check keys, in table order, is the N of the settings window's chkGenN
// box: position 17 is AdjLong, and chkGen17 is the long-form box in the window tests.
TEST(OptionKeys, CheckBoxesFollowTheirControlIndexes) {
    std::vector<std::string_view> checks;
    for (const OptionKey& key : optionKeys()) {
        if (key.kind == OptionKind::Check) {
            checks.push_back(key.name);
        }
    }
    EXPECT_EQ(checks[0], "MasIncPro");
    EXPECT_EQ(checks[17], "AdjLong");
    EXPECT_EQ(checks[27], "VerbPair");
    EXPECT_EQ(checks[33], "AdjNom");
    EXPECT_EQ(checks[35], "ProNom");
}

TEST(WholeNumber, ReadsDigitsOnly) {
    struct Case {
        std::string_view text;
        std::optional<std::int64_t> number;
    };
    // Leading zeros and surrounding spaces are accepted, while signs, points, letters and empty
    // text are refused. Fifteen nines is the largest value read; 10^15 and anything longer give no
    // number.
    for (const Case& c :
         {Case{"10", 10}, Case{"010", 10}, Case{"007", 7}, Case{" 5 ", 5}, Case{"0", 0},
          Case{"", std::nullopt}, Case{"12a", std::nullopt}, Case{"-1", std::nullopt},
          Case{"1.0", std::nullopt}, Case{"999999999999999", 999'999'999'999'999},
          Case{"1000000000000000", std::nullopt}, Case{"99999999999999999999999", std::nullopt}}) {
        EXPECT_EQ(wholeNumber(c.text), c.number) << c.text;
    }
}

// A default-built set of options answers every read with the key's default: NounAcc is on, a pair
// reads its first language, and Nmax reads "100".
TEST(QuizOptions, AMissingKeyReadsAsItsDefault) {
    const QuizOptions options;
    EXPECT_TRUE(options.isOn("NounAcc"));
    EXPECT_EQ(options.language("NounLang"), Language::Russian);
    EXPECT_EQ(options.text("Nmax"), "100");
}

// A check is read as a whole number, so "01" counts as on. "2", words and empty text count as off.
TEST(QuizOptions, ACheckIsOnOnlyForOne) {
    QuizOptions options;
    for (const auto& [text, on] :
         {std::pair{"1", true}, std::pair{"01", true}, std::pair{"0", false}, std::pair{"2", false},
          std::pair{"yes", false}, std::pair{"", false}}) {
        options.set("ProDat", text);
        EXPECT_EQ(options.isOn("ProDat"), on) << text;
    }
}

// Only "0" picks the first language of a pair. Any other text, even text that is not a number,
// picks English.
TEST(QuizOptions, APairChoosesTheFirstOnlyForZero) {
    QuizOptions options;
    for (const auto& [text, english] : {std::pair{"0", false}, std::pair{"1", true},
                                        std::pair{"2", true}, std::pair{"x", true}}) {
        options.set("VerbLang", text);
        EXPECT_EQ(options.language("VerbLang") == Language::English, english) << text;
    }
}

// An unknown key, or a known key in the wrong letter case, throws both when set and when read.
TEST(QuizOptions, RefusesUnknownKeys) {
    QuizOptions options;
    EXPECT_THROW(options.set("NounAccusative", "1"), std::invalid_argument);
    EXPECT_THROW((void)options.isOn("Nounacc"), std::invalid_argument);
}

// Cardinal is not a command name. The numeral command maps to Cardinal or Ordinal according to
// NumType, which is "0" by default.
TEST(QuizKind, CommandNamesIgnoreLetterCaseAndNumeralsTakeTheirType) {
    EXPECT_EQ(quizKindNamed("noun"), QuizKind::Noun);
    EXPECT_EQ(quizKindNamed("PRONOUN"), QuizKind::Pronoun);
    EXPECT_EQ(quizKindNamed("Cardinal"), std::nullopt);
    QuizOptions options;
    EXPECT_EQ(quizTypeOf(QuizKind::Numeral, options), "Cardinal");
    options.set("NumType", "1");
    EXPECT_EQ(quizTypeOf(QuizKind::Numeral, options), "Ordinal");
    EXPECT_EQ(quizTypeOf(QuizKind::Verb, options), "Verb");
}

} // namespace
} // namespace lexibor::quiz

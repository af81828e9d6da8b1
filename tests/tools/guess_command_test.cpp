/*
 * Runs the built tool's guess subcommand in a child process and checks its tab-separated output:
 * one line per form box, in a fixed order for each word class. The tests cover how options and
 * typed --field values shape the guesses, and that a bad command line gives status 2 with a single
 * line on stderr. They also check that --check adds the dictionary's verdict to each line and
 * fails with status 1 when the dictionary files cannot be found.
 */
#include "support/run_tool.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

namespace lexibor::tool {
namespace {

using GuessRun = lexibor::testing::ToolRun;

// Runs `lexibor-list guess` with `arguments`.
GuessRun runGuess(std::vector<std::string> arguments) {
    // runListTool then puts the program path in front, so the child gets the tool, guess, then
    // these arguments.
    arguments.insert(arguments.begin(), "guess");
    return lexibor::testing::runListTool(std::move(arguments));
}

TEST(GuessCommand, PrintsEveryNounFormInBoxOrder) {
    const GuessRun run = runGuess({"noun", "студент", "--animate"});
    EXPECT_EQ(run.status, 0);
    // With --animate the accusative takes the genitive form (студента, студентов). The word itself
    // is the nominative singular and is not printed.
    EXPECT_EQ(run.out, "AccSing\tстудента\nDatSing\tстуденту\nGenSing\tстудента\n"
                       "PreSing\tстуденте\nInsSing\tстудентом\nNomPlur\tстуденты\n"
                       "AccPlur\tстудентов\nDatPlur\tстудентам\nGenPlur\tстудентов\n"
                       "PrePlur\tстудентах\nInsPlur\tстудентами\n");
    EXPECT_EQ(run.err, "");
}

TEST(GuessCommand, PassesTheOptionsAndKeepsTypedFields) {
    // A typed irregular plural survives and drives the plural forms.
    EXPECT_EQ(runGuess({"noun", "город", "--field", "NomPlur=города"}).out,
              "AccSing\tгород\nDatSing\tгороду\nGenSing\tгорода\nPreSing\tгороде\n"
              "InsSing\tгородом\nNomPlur\tгорода\nAccPlur\tгорода\nDatPlur\tгородам\n"
              "GenPlur\tгородов\nPrePlur\tгородах\nInsPlur\tгородами\n");
    // Plural-only, singular boxes untouched; indeclinable copies the word.
    EXPECT_EQ(runGuess({"noun", "часы", "--gender", "plural", "--field", "GenSing=x"}).out,
              "AccSing\t\nDatSing\t\nGenSing\tx\nPreSing\t\nInsSing\t\nNomPlur\tчасы\n"
              "AccPlur\tчасы\nDatPlur\tчасам\nGenPlur\tчас\nPrePlur\tчасах\nInsPlur\tчасами\n");
    // Indeclinable copies the word into every singular box. Singular-only leaves each plural box
    // present but blank.
    EXPECT_EQ(runGuess({"noun", "кафе", "--declension", "indeclinable", "--singular-only"}).out,
              "AccSing\tкафе\nDatSing\tкафе\nGenSing\tкафе\nPreSing\tкафе\nInsSing\tкафе\n"
              "NomPlur\t\nAccPlur\t\nDatPlur\t\nGenPlur\t\nPrePlur\t\nInsPlur\t\n");
    // A --field value is split at its first '=' only, so Super=a=b stores a=b. Typed boxes are
    // printed as given, and only the short forms are guessed.
    EXPECT_EQ(runGuess({"adjective", "новый", "--field", "Comp=новее", "--field", "Super=a=b"}).out,
              "Comp\tновее\nSuper\ta=b\nShortMas\tнов\nShortFem\tнова\nShortNeu\tново\n"
              "ShortPlu\tновы\n");
    // The long type leaves every short form blank while the comparative and superlative are still
    // guessed, including the irregular проще.
    EXPECT_EQ(runGuess({"adjective", "простой", "--type", "long"}).out,
              "Comp\tпроще\nSuper\tпростейший\nShortMas\t\nShortFem\t\nShortNeu\t\nShortPlu\t\n");
}

TEST(GuessCommand, DerivesTheReflexiveCodeOfAVerb) {
    // The bracketed reflexive ending is carried onto each form: сь after a vowel, ся after a
    // consonant (мою(сь), моет(ся)). The passive participles get none, and the adverb takes
    // (шись).
    EXPECT_EQ(runGuess({"verb", "мыть(ся)", "--perfective"}).out,
              "Ya\tмою(сь)\nTy\tмоешь(ся)\nHim\tмоет(ся)\nMy\tмоем(ся)\nVy\tмоете(сь)\n"
              "Oni\tмоют(ся)\nPastMale\tмыл(ся)\nPastFem\tмыла(сь)\nPastNeut\tмыло(сь)\n"
              "PastPlur\tмыли(сь)\nActPre\tмоющий(ся)\nActPast\tмывший(ся)\nPasPre\tмоемый\n"
              "PasPast\tмытый\nImper1\tмой(ся)\nImper2\tмойте(сь)\nAdverb\tмыв(шись)\n");
    // With the past masculine typed as шел, the other past forms and both past participles come
    // out blank, while the present-based forms are still guessed.
    EXPECT_EQ(runGuess({"verb", "идти", "--field", "PastMale=шел"}).out,
              "Ya\tиду\nTy\tидешь\nHim\tидет\nMy\tидем\nVy\tидете\nOni\tидут\nPastMale\tшел\n"
              "PastFem\t\nPastNeut\t\nPastPlur\t\nActPre\tидущий\nActPast\t\nPasPre\tидемый\n"
              "PasPast\t\nImper1\tиди\nImper2\tидите\nAdverb\tидя\n");
}

TEST(GuessCommand, RefusesABadCommandLineWithOneLineAndStatusTwo) {
    // Each case is malformed in one way: no class, no word, an unknown class, an unknown option,
    // an option without its value or with a bad value, a field of another class, a field without
    // '=', an option the class does not take, or a field that is not one of the class's printed
    // boxes.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {},
             {"noun"},
             {"pronoun", "я"},
             {"noun", "стол", "--colour"},
             {"noun", "стол", "--gender"},
             {"noun", "стол", "--gender", "male"},
             {"noun", "стол", "--declension", "weak"},
             {"noun", "стол", "--field", "Comp=x"},
             {"noun", "стол", "--field", "AccSing"},
             {"adjective", "новый", "--type", "medium"},
             {"adjective", "новый", "--animate"},
             {"verb", "читать", "--field", "Usage=x"},
         }) {
        const GuessRun run = runGuess(arguments);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(arguments);
        EXPECT_EQ(run.out, "") << ::testing::PrintToString(arguments);
        ASSERT_FALSE(run.err.empty()) << ::testing::PrintToString(arguments);
        // The first newline being the last character means the error is exactly one line, ended by
        // a newline.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

TEST(GuessCommand, CheckAddsTheCheckersVerdictToEachLine) {
    // The verdict is a third tab-separated column. Guessed forms the dictionary doubts get its
    // suggestion after a colon when it has one, as with скажу; сказающий and сказаемый are
    // doubtful with no suggestion.
    const GuessRun run = runGuess({"verb", "сказать", "--check", "--perfective"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Ya\tсказаю\tdoubtful: скажу\nTy\tсказаешь\tdoubtful: скажешь\n"
                       "Him\tсказает\tdoubtful: скажет\nMy\tсказаем\tdoubtful: скажем\n"
                       "Vy\tсказаете\tdoubtful: скажете\nOni\tсказают\tdoubtful: скажут\n"
                       "PastMale\tсказал\tok\nPastFem\tсказала\tok\nPastNeut\tсказало\tok\n"
                       "PastPlur\tсказали\tok\nActPre\tсказающий\tdoubtful\n"
                       "ActPast\tсказавший\tok\nPasPre\tсказаемый\tdoubtful\n"
                       "PasPast\tсказанный\tok\nImper1\tсказай\tdoubtful: скажи\n"
                       "Imper2\tсказайте\tdoubtful: скажите\nAdverb\tсказав\tok\n");
    // A blank form is never doubtful.
    EXPECT_EQ(runGuess({"noun", "часы", "--gender", "plural", "--check"}).out.substr(0, 12),
              "AccSing\t\tok\n");
}

TEST(GuessCommand, CheckWithoutTheDictionarySaysSoAndFails) {
    // The forked child inherits this process's environment, so the variable reaches the tool. It
    // is removed before the last run.
    setenv("LEXIBOR_DICTIONARY", "/nonexistent/ru_RU", 1);
    const GuessRun run = runGuess({"noun", "стол", "--check"});
    unsetenv("LEXIBOR_DICTIONARY");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // The message names both dictionary files, each built from the variable's value plus .aff or
    // .dic.
    EXPECT_EQ(run.err, "lexibor-list: the Russian dictionary is not available "
                       "(/nonexistent/ru_RU.aff, /nonexistent/ru_RU.dic)\n");
    EXPECT_EQ(runGuess({"noun", "стол"}).status, 0) << "without --check nothing needs it";
}

} // namespace
} // namespace lexibor::tool

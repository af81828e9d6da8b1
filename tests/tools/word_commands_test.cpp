/*
 * Runs lexibor-list's numeral, ordinal and decline subcommands through runListTool and checks exit
 * status, stdout and stderr exactly. A valid request exits 0 with one line, or with every accepted
 * form when --accepted is given. A value or label outside what the tool supports exits 1 with a
 * single "lexibor-list: " line. Missing arguments or an unknown word class exit 2 with a usage
 * line for that subcommand.
 */
#include "support/run_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexibor::tool {
namespace {

using lexibor::testing::runListTool;
using lexibor::testing::ToolRun;

// One invocation and the whole stdout it must produce, newline included.
struct PrintCase {
    std::vector<std::string> arguments;
    std::string line;
};

TEST(WordCommands, PrintOneLineOfWords) {
    // These cases show that labels match regardless of letter case, leading zeros are accepted
    // ("007"), and spaces around the word are dropped (" Большой ").
    const PrintCase cases[] = {
        {{"numeral", "58", "Masculine Genitive"}, "пятидесяти восьми\n"},
        {{"numeral", "0", "plural dative"}, "нолю\n"},
        {{"numeral", "007", "Feminine Nominative"}, "семь\n"},
        {{"ordinal", "21", "Feminine Genitive"}, "двадцать первой\n"},
        {{"ordinal", "12000", "Masculine Nominative"}, " двенадцатитысячный\n"},
        {{"decline", "adjective", "синий", "Feminine Accusative"}, "синюю\n"},
        {{"decline", "adjective", " Большой ", "NEUTER NOMINATIVE"}, "большое\n"},
        {{"decline", "pronoun", "тот", "Plural Instrumental"}, "теми\n"},
        {{"decline", "pronoun", "какой", "Feminine Dative"}, "какой\n"},
        {{"decline", "pronoun", "их", "Masculine Genitive"}, "их\n"},
    };
    for (const PrintCase& c : cases) {
        const ToolRun run = runListTool(c.arguments);
        // arguments[1] is the number or the word class, enough to tell which case failed.
        EXPECT_EQ(run.status, 0) << c.arguments[1] << ": " << run.err;
        EXPECT_EQ(run.out, c.line) << c.arguments[1];
        EXPECT_EQ(run.err, "");
    }
}

TEST(WordCommands, PrintEveryAcceptedAnswerTheShownOneFirst) {
    // --accepted may come before the number. A form with one accepted spelling prints just that
    // line, and 1001 Plural Accusative prints four.
    const PrintCase cases[] = {
        {{"numeral", "8", "Masculine Instrumental", "--accepted"}, "восьмью\nвосемью\n"},
        {{"numeral", "--accepted", "0", "Neuter Genitive"}, "ноля\nнуля\n"},
        {{"numeral", "58", "Masculine Genitive", "--accepted"}, "пятидесяти восьми\n"},
        {{"ordinal", "12000", "Masculine Nominative", "--accepted"}, "двенадцатитысячный\n"},
        {{"ordinal", "1001", "Plural Accusative", "--accepted"},
         "тысяча первые\nтысяча первых\nодна тысяча первые\nодна тысяча первых\n"},
        {{"decline", "adjective", "новый", "Feminine Instrumental", "--accepted"},
         "новой\nновою\n"},
        {{"decline", "pronoun", "мой", "Masculine Accusative", "--accepted"}, "мой\nмоего\n"},
        {{"decline", "pronoun", "их", "Masculine Accusative", "--accepted"}, "их\n"},
    };
    for (const PrintCase& c : cases) {
        const ToolRun run = runListTool(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments[1] << ": " << run.err;
        EXPECT_EQ(run.out, c.line) << c.arguments[1];
        EXPECT_EQ(run.err, "");
    }
}

// Refused inputs include numbers out of range or not whole and positive, labels missing a gender
// or case, and a label with a trailing space. Only the word argument has its surrounding spaces
// dropped; a label does not.
TEST(WordCommands, RefuseNumbersAndLabelsOutsideTheContractWithOneLine) {
    const std::vector<std::string> refused[] = {
        {"numeral", "1000000000000000", "Masculine Nominative"},
        {"numeral", "-1", "Masculine Nominative"},
        {"numeral", "abc", "Masculine Nominative"},
        {"ordinal", "0", "Masculine Nominative"},
        {"ordinal", "2.5", "Masculine Nominative"},
        {"numeral", "5", "In English"},
        {"ordinal", "5", "Feminine"},
        {"decline", "adjective", "новый", "Short Form"},
        {"decline", "pronoun", "мой", "Feminine Genitive "},
        {"numeral", "abc", "Masculine Nominative", "--accepted"},
    };
    for (const std::vector<std::string>& arguments : refused) {
        const ToolRun run = runListTool(arguments);
        EXPECT_EQ(run.status, 1) << arguments[1] << ", " << arguments.back();
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("lexibor-list: ")) << run.err;
        // The only newline is the last character, so the error is exactly one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// A noun is not a word class decline accepts, so it is a usage error rather than a refusal.
TEST(WordCommands, ShowUsageForMissingArgumentsOrAnUnknownWordClass) {
    const std::vector<std::string> wrong[] = {
        {"numeral", "5"},
        {"ordinal"},
        {"decline", "noun", "дом", "Masculine Genitive"},
        {"decline", "adjective", "новый"},
    };
    for (const std::vector<std::string>& arguments : wrong) {
        const ToolRun run = runListTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments[0];
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("usage: lexibor-list " + arguments[0])) << run.err;
    }
}

} // namespace
} // namespace lexibor::tool

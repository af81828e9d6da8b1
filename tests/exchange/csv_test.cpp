#include "exchange/csv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace lexibor::exchange {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<CsvRecord> readAll(const std::string& text) {
    std::istringstream in(text);
    CsvReader reader(in);
    std::vector<CsvRecord> records;
    while (std::optional<CsvRecord> record = reader.next()) {
        records.push_back(std::move(*record));
    }
    return records;
}

struct FieldCase {
    const char* name;
    std::string text;
    std::vector<std::string> fields; // of the one record the text holds
};

TEST(CsvReader, ReadsEachFieldAsWritten) {
    const FieldCase cases[] = {
        {"empty fields", ",a,,\r\n", {"", "a", "", ""}},
        {"line feed alone", "a,b\n", {"a", "b"}},
        {"no line break at the end", "a,b", {"a", "b"}},
        {"carriage return not before a line feed", "a\rb,c\r", {"a\rb", "c\r"}},
        {"quoted separators and quotes", "\"a,\"\"b\"\"\r\nc\",d\r\n", {"a,\"b\"\r\nc", "d"}},
        {"byte-order mark", "\xEF\xBB\xBFкот,cat\r\n", {"кот", "cat"}},
    };
    for (const FieldCase& each : cases) {
        const std::vector<CsvRecord> records = readAll(each.text);
        ASSERT_EQ(records.size(), 1U) << each.name;
        EXPECT_THAT(records[0].fields, ElementsAreArray(each.fields)) << each.name;
    }
}

// The reader holds the text a block at a time: fields, line breaks and letters cut by the end of
// a block come out whole, and lines are counted across blocks.
TEST(CsvReader, RecordsCutByTheEndOfABlockComeOutWhole) {
    std::string text;
    std::vector<std::string> expected;
    for (int number = 0; text.size() < 200'000; ++number) {
        expected.push_back("слово" + std::to_string(number));
        text += expected.back() + ",\"в кавычках\"\r\n";
    }
    const std::vector<CsvRecord> records = readAll(text);
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        ASSERT_THAT(records[i].fields, ElementsAre(expected[i], "в кавычках")) << i;
        ASSERT_EQ(records[i].line, static_cast<int>(i) + 1);
    }
}

} // namespace
} // namespace lexibor::exchange

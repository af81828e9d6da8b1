/*
 * Tests readKvtml, which turns a KVTML 2.0 document into SourceWord values. Each value holds its
 * entry's line, the Russian and English texts, a word type and detail fields keyed by the list's
 * columns. The helpers read documents from files in the test data folder or from strings. They
 * build documents with English as identifier 0 and Russian as identifier 1, and flatten a word's
 * details into a column-to-text map for comparison. Faults come out as SourceError with a line and
 * a message, which faultOf captures.
 */
#include "exchange/kvtml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace lexibor::exchange {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Forms = std::map<std::string, std::string>;

// LEXIBOR_TEST_DATA must expand to a string literal, which joins the "/kvtml/" literal beside it.
const std::string dataFolder = LEXIBOR_TEST_DATA "/kvtml/";

std::vector<SourceWord> readFile(const std::string& name) {
    // Opened in binary mode, so the reader gets the file's bytes with no newline translation.
    std::ifstream in(dataFolder + name, std::ios::binary);
    return readKvtml(in);
}

std::vector<SourceWord> readText(const std::string& document) {
    std::istringstream in(document);
    return readKvtml(in);
}

// A word's detail row as column name → value, numbers written out.
Forms formsOf(const store::WordRow& word) {
    Forms forms;
    // Strings are copied as they are and integers written in decimal; any other alternative the
    // value holds is skipped.
    for (const store::DetailField& field : word.details) {
        std::visit(
            [&](const auto& value) {
                using Held = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Held, std::string>) {
                    forms[std::string(field.column->name)] = value;
                } else if constexpr (std::is_same_v<Held, std::int64_t>) {
                    forms[std::string(field.column->name)] = std::to_string(value);
                }
            },
            field.value);
    }
    return forms;
}

// Line, Russian, English and word type, so one comparison checks all four.
std::tuple<int, std::string, std::string, std::string> summary(const SourceWord& word) {
    return {word.line, word.word.russian, word.word.english, word.word.wordType};
}

// A two-language document (English 0, Russian 1) around the given entries and word types.
std::string document(const std::string& entries, const std::string& after = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kvtml version=\"2.0\">\n"
           "<identifiers>\n"
           "<identifier id=\"0\"><locale>en</locale></identifier>\n"
           "<identifier id=\"1\"><locale>ru</locale></identifier>\n"
           "</identifiers>\n"
           "<entries>\n" +
           entries + "</entries>\n" + after + "</kvtml>\n";
}

// A one-line entry: the English text under translation 0, with russianInside placed as given in
// translation 1, so callers write the <text> and any forms themselves.
std::string entry(int id, const std::string& english, const std::string& russianInside) {
    return "<entry id=\"" + std::to_string(id) + "\"><translation id=\"0\"><text>" + english +
           "</text></translation><translation id=\"1\">" + russianInside +
           "</translation></entry>\n";
}

SourceError faultOf(const std::string& documentText) {
    try {
        readText(documentText);
    } catch (const SourceError& error) {
        return error;
    }
    ADD_FAILURE() << "the document was read without a fault";
    return SourceError(0, "");
}

// Empty entries of cyrillic.kvtml are left out, leaving three words, each typed Other with no
// detail fields.
TEST(Kvtml, ReadsCyrillicWordsWithTheirMeaningsAndLeavesOutEmptyEntries) {
    const std::vector<SourceWord> words = readFile("cyrillic.kvtml");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(summary(words[0]), std::make_tuple(19, "дом", "house", "Other"));
    EXPECT_EQ(summary(words[1]), std::make_tuple(27, "ёж и лиса", "hedgehog & fox", "Other"));
    EXPECT_EQ(summary(words[2]),
              std::make_tuple(43, "Быть, «был»", "to be (in the past)", "Other"));
    for (const SourceWord& word : words) {
        EXPECT_THAT(word.word.details, IsEmpty());
    }
}

// Each expected map is the word's full set of details. The noun also gets a Gender code, the
// verb's present and past forms fill the pronoun and Past columns, and the adjective's comparison
// fills Comp and Super.
TEST(Kvtml, MapsWordTypesAndStoredInflectionsOntoTheListsColumns) {
    const std::vector<SourceWord> words = readFile("inflections.kvtml");
    ASSERT_EQ(words.size(), 6u);

    EXPECT_EQ(words[0].word.wordType, "Noun");
    EXPECT_EQ(formsOf(words[0].word), (Forms{{"GenSing", "книги"},
                                             {"DatSing", "книге"},
                                             {"AccSing", "книгу"},
                                             {"InsSing", "книгой"},
                                             {"PreSing", "книге"},
                                             {"NomPlur", "книги"},
                                             {"GenPlur", "книг"},
                                             {"DatPlur", "книгам"},
                                             {"AccPlur", "книги"},
                                             {"InsPlur", "книгами"},
                                             {"PrePlur", "книгах"},
                                             {"Gender", "1"}}));

    EXPECT_EQ(words[1].word.wordType, "Verb"); // filed under a sub-type of the verbs
    EXPECT_EQ(formsOf(words[1].word), (Forms{{"Ya", "читаю"},
                                             {"Ty", "читаешь"},
                                             {"Him", "читает"},
                                             {"My", "читаем"},
                                             {"Vy", "читаете"},
                                             {"Oni", "читают"},
                                             {"PastMale", "читал"},
                                             {"PastFem", "читала"},
                                             {"PastNeut", "читало"},
                                             {"PastPlur", "читали"}}));

    EXPECT_EQ(words[2].word.wordType, "Adjective");
    EXPECT_EQ(formsOf(words[2].word), (Forms{{"Comp", "новее"}, {"Super", "новейший"}}));

    // The preposition and the adverb carry no detail fields, and neither does the noun of
    // words[5].
    EXPECT_EQ(summary(words[3]), std::make_tuple(112, "в", "in, into", "Preposition"));
    EXPECT_EQ(words[4].word.wordType, "Adverb");
    EXPECT_EQ(words[5].word.wordType, "Noun"); // a noun of no gender and no forms
    for (std::size_t i = 3; i < words.size(); ++i) {
        EXPECT_THAT(words[i].word.details, IsEmpty()) << words[i].word.russian;
    }
}

// With no word type given, the forms decide: a conjugation makes a Verb, a declension a Noun and a
// comparison an Adjective.
TEST(Kvtml, AWordWithoutATypeIsKnownByItsFormsAndFormsMayBePlainText) {
    // Simple Future comes first in the text but fills nothing; only Present Tense fills Ya.
    const std::string conjugated =
        "<conjugation><tense>Simple Future</tense><singular><firstperson>прочту</firstperson>"
        "</singular></conjugation>"
        "<conjugation><tense>Present Tense</tense><singular><firstperson>читаю</firstperson>"
        "</singular></conjugation>";
    // A plural locative alone maps to PrePlur.
    const std::string declined = "<declension><plural><locative>окнах</locative></plural>"
                                 "</declension>";
    const std::vector<SourceWord> words =
        readText(document(entry(0, "to read", "<text>читать</text>" + conjugated) +
                          entry(1, "window", "<text>окно</text>" + declined) +
                          entry(2, "wise",
                                "<text>мудрый</text><comparison><comparative>мудрее"
                                "</comparative></comparison>")));
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].word.wordType, "Verb");
    EXPECT_EQ(formsOf(words[0].word), (Forms{{"Ya", "читаю"}})); // the present before the future
    EXPECT_EQ(words[1].word.wordType, "Noun");
    EXPECT_EQ(formsOf(words[1].word), (Forms{{"PrePlur", "окнах"}}));
    EXPECT_EQ(words[2].word.wordType, "Adjective");
    EXPECT_EQ(formsOf(words[2].word), (Forms{{"Comp", "мудрее"}}));
}

TEST(Kvtml, FormsOfAnotherClassThanTheWordsTypeAreLeftOut) {
    // The container files entry 0's Russian under the neutral noun sub-type, which gives Noun with
    // Gender 2. The comparison the entry carries belongs to another class and is dropped.
    const std::string types = "<wordtypes><container><name>Nouns</name>"
                              "<specialwordtype>noun/neutral</specialwordtype>"
                              "<entry id=\"0\"><translation id=\"1\"/></entry>"
                              "</container></wordtypes>\n";
    const std::vector<SourceWord> words = readText(document(
        entry(0, "window",
              "<text>окно</text><comparison><comparative>окнее</comparative></comparison>"),
        types));
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].word.wordType, "Noun");
    EXPECT_EQ(formsOf(words[0].word), (Forms{{"Gender", "2"}}));
}

TEST(Kvtml, AMalformedDocumentIsRefusedAtTheLineOfItsFault) {
    try {
        readFile("malformed.kvtml");
        FAIL() << "a malformed document was read";
    } catch (const SourceError& error) {
        EXPECT_EQ(error.line(), 19);
        EXPECT_THAT(error.what(), HasSubstr("not well-formed XML"));
    }
}

TEST(Kvtml, FaultsNameTheirLineAndElement) {
    // Fifty-one letters, one over the 50-letter limit the messages name.
    std::string fiftyOne;
    for (int i = 0; i < 51; ++i) {
        fiftyOne += "ж";
    }
    const struct {
        std::string document;
        int line;
        std::string message;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<vocabulary/>\n", 2, "<vocabulary> is not the <kvtml>"},
        {"<kvtml version=\"1.0\"><e><o>cat</o></e></kvtml>", 1, "only version 2"},
        {"", 1, "not well-formed XML"},
        {"<kvtml version=\"2.0\">\n<identifiers>\n<identifier id=\"0\"><locale>en</locale>"
         "</identifier>\n</identifiers>\n<entries/></kvtml>",
         2, "no <identifier> is Russian"},
        {document(entry(0, "cat", "<text>кошка</text>") +
                  entry(1, "cat", "<text>" + fiftyOne + "</text>")),
         9, "<text> of entry \"1\" is longer than the 50 letters of Russian"},
        {document(entry(0, "cat",
                        "<text>кошка</text><declension><singular><genitive>" + fiftyOne +
                            "</genitive></singular></declension>")),
         8, "<genitive> of entry \"0\" is longer than the 50 letters of GenSing"},
        {document("<entry id=\"0\">\n<translation id=\"7\"><text>x</text></translation>"
                  "</entry>\n"),
         9, "<translation> id \"7\" of entry \"0\" names no <identifier>"},
        {document(entry(3, "cat", "<text>кошка</text>") + entry(3, "dog", "<text>собака</text>")),
         9, "<entry> id \"3\" is used twice"},
    };
    for (const auto& [text, line, message] : cases) {
        const SourceError fault = faultOf(text);
        EXPECT_EQ(fault.line(), line) << message;
        EXPECT_THAT(fault.what(), HasSubstr(message));
    }
}

// A document many times the reader's chunk, with its fault near the end: words and lines are
// counted across chunk boundaries.
TEST(Kvtml, ReadsALongDocumentAsAStream) {
    std::string entries;
    for (int i = 0; i < 3000; ++i) {
        entries +=
            entry(i, "word " + std::to_string(i), "<text>слово " + std::to_string(i) + "</text>");
    }
    const std::vector<SourceWord> words = readText(document(entries));
    ASSERT_EQ(words.size(), 3000u);
    EXPECT_EQ(summary(words[2999]), std::make_tuple(3007, "слово 2999", "word 2999", "Other"));

    const SourceError fault =
        faultOf(document(entries + "<entry id=\"x\"><translation id=\"1\"><text>" +
                         std::string(51, 'a') + "</text></translation></entry>\n"));
    EXPECT_EQ(fault.line(), 3008);
}

} // namespace
} // namespace lexibor::exchange

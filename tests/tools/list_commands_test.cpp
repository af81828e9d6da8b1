/*
 * Drives the built list tool as a separate process against list files made by the store code,
 * checking each subcommand and its exit status and output. Helpers read lists back through
 * OpenList and flatten every word and its detail row into a string, so two lists with different
 * keys can be compared word by word. Export and import are checked as a CSV round trip, kvtml
 * import and malformed input are checked to change nothing, and words, backups, merge and
 * check-forms are checked for their printed lines. Each test works in its own TempDir.
 */
#include "store/backups.h"
#include "store/list_file.h"
#include "store/schema.h"
#include "support/list_fixture.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace lexibor::tool {
namespace {

namespace fs = std::filesystem;
using lexibor::testing::addWord;
using lexibor::testing::fileBytes;
using lexibor::testing::runListTool;
using lexibor::testing::TempDir;
using lexibor::testing::ToolRun;
using lexibor::testing::writeFile;
using store::Database;
using store::OpenList;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Splits at '\n' and drops anything after the last newline: "a\nb" gives just {"a"}, and empty
// text gives nothing.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        result.push_back(text.substr(start, end - start));
    }
    return result;
}

std::string cell(const store::Statement& row, int index, const store::Column& column) {
    // The "null" marker keeps a null number apart from a stored 0, which matters because import
    // turns empty number cells into nulls.
    if (row.isNull(index) && column.kind != store::ColumnKind::Text) {
        return "null";
    }
    return row.text(index); // a null text reads as empty, as everywhere in the program
}

// Every word in key order as "Russian|English|WordType" and the detail row of its class
// ("no forms" when it has none), so that two lists holding the same words compare equal.
std::vector<std::string> wordsAndForms(const fs::path& path) {
    // Builds one string per word: its Master text, then each detail column as Name=value;. Words
    // of a class with no detail table end after the class.
    OpenList list(path);
    std::vector<std::string> words;
    store::Statement master =
        list.database().prepare("SELECT Word_ID, Russian, English, WordType FROM Master "
                                "ORDER BY Word_ID");
    while (master.step()) {
        std::string word = master.text(1) + "|" + master.text(2) + "|" + master.text(3) + "|";
        const store::TableDefinition* table = store::detailTableFor(master.text(3));
        if (!table) {
            words.push_back(word);
            continue;
        }
        store::Statement detail = list.database().prepare(
            "SELECT * FROM " + std::string(table->name) + " WHERE Word_ID = ?1");
        if (!detail.bind(1, master.integer(0)).step()) {
            words.push_back(word + "no forms");
            continue;
        }
        // Starting at column 1 skips Word_ID, so lists whose keys differ still compare equal.
        // Column i of SELECT * is paired with table->columns[i], so the two orders must agree.
        for (int i = 1; i < detail.columnCount(); ++i) {
            word += std::string(table->columns[i].name) + "=" + cell(detail, i, table->columns[i]) +
                    ";";
        }
        words.push_back(word);
    }
    return words;
}

std::int64_t countOf(const fs::path& path, std::string_view sql) {
    OpenList list(path);
    // -1 stands for a query that gave no value.
    return list.database().queryInteger(sql).value_or(-1);
}

TEST(ListCommands, UsageErrorsExitWithTwoAndOneLine) {
    TempDir dir;
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"create"},
                                                      {"check", "a", "b"},
                                                      {"merge", "a"},
                                                      {"import", "a"},
                                                      {"export"},
                                                      {"words", "a", "b"}}) {
        const ToolRun run = runListTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments[0];
        // Exactly one newline means the usage message is a single line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(ListCommands, CheckTellsAListFromOtherFilesAndFromAListInUse) {
    TempDir dir;
    const std::string list = dir / "list.mdb";
    const std::string text = dir / "notes.mdb";
    store::buildNewList(list);
    // A CSV text named .mdb shows that check goes by the file's contents, not its extension.
    writeFile(text, "Russian,English\nкот,cat\n");

    EXPECT_EQ(runListTool({"check", list}).status, 0);
    EXPECT_EQ(runListTool({"check", list}).err, "");
    for (const std::string& notAList : {text, (dir / "missing.mdb").string()}) {
        const ToolRun run = runListTool({"check", notAList});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, notAList + " is not a valid vocabulary list.\n");
    }
    // Checking a missing file must not create it.
    EXPECT_FALSE(fs::exists(dir / "missing.mdb"));
    {
        OpenList held(list); // this test process holds it; the tool is another process
        // The same file that passed above now fails, because another process has it open.
        const ToolRun run = runListTool({"check", list});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, list + " is in use by another program.\n");
    }
}

TEST(ListCommands, CreateBuildsAListAndNeverOverwrites) {
    TempDir dir;
    const std::string path = dir / "new.mdb";
    EXPECT_EQ(runListTool({"create", path}).status, 0);
    EXPECT_EQ(store::checkListFile(path), store::FileCheck::Valid);

    // Covers both a valid list and an unrelated file; only the second has to be written first. In
    // both cases create refuses and the bytes stay as they were.
    for (const std::string& existing : {path, (dir / "notes.txt").string()}) {
        if (!fs::exists(existing)) {
            writeFile(existing, "someone's notes");
        }
        const std::string before = fileBytes(existing);
        const ToolRun run = runListTool({"create", existing});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, existing + " already exists.\n");
        EXPECT_EQ(fileBytes(existing), before);
    }
}

// Concatenates text times copies. Fifty copies of я make a form of 50 letters (100 bytes), the
// length the bad-file table goes one past.
std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// A list with a word of every class, tricky text in the forms, a word of a detail class
// without forms, a class in the wrong letter case with a stray row, and a gap in the keys.
void fillEveryWordClass(const fs::path& path) {
    OpenList list(path);
    Database& db = list.database();
    const auto noun = addWord(db, "кот", "cat, \"tomcat\"", "Noun");
    // Quotes, commas, an embedded LF, a CRLF and padded text test CSV quoting. Animate 0 and
    // Singular -1 test zero and negative numbers.
    db.prepare("INSERT INTO Noun (Word_ID, AccSing, GenSing, PreSing, InsSing, NomPlur, Usage, "
               "Gender, Animate, Singular) VALUES (?1, ?2, ?3, ?4, ?5, '', ?6, 1, 0, -1)")
        .bind(1, noun)
        .bind(2, "кота")
        .bind(3, "o'clock, \"quoted\"")
        .bind(4, "line one\nline two")
        .bind(5, "котом\r\nс концом строки")
        .bind(6, " spaced ")
        .run();
    addWord(db, "стол", "table", "Noun");
    const auto gap = addWord(db, "удалено", "deleted", "Other");
    // Adding then deleting a word leaves a gap in the keys, so from here on the source's keys run
    // one higher than the copy's.
    db.prepare("DELETE FROM Master WHERE Word_ID = ?1").bind(1, gap).run();
    const auto adjective = addWord(db, "новый", "new", "Adjective");
    db.prepare("INSERT INTO Adjective (Word_ID, Comp, ShortMas, Usage, Type) "
               "VALUES (?1, 'новее', 'нов', 'it''s new', 0)")
        .bind(1, adjective)
        .run();
    const auto verb = addWord(db, "читать", "to read", "Verb");
    db.prepare("INSERT INTO Verb (Word_ID, Ya, Partner, Usage, Perfect, Reflex) "
               "VALUES (?1, 'читаю', ?2, 'читать + acc.', 1, NULL)")
        .bind(1, verb)
        .bind(2, repeated("я", 50)) // the longest form, counted in letters
        .run();
    const auto preposition = addWord(db, "в", "in", "Preposition");
    db.prepare("INSERT INTO Preposition (Word_ID, Mul, AccEng, PreEng) "
               "VALUES (?1, 2, 'into', 'in, at')")
        .bind(1, preposition)
        .run();
    addWord(db, "быстро", "quickly", "Adverb");
    addWord(db, "да", "", "Other");
    // The lower-case class with a Noun row is the stray row; the round trip leaves it out.
    const auto stray = addWord(db, "ёлка", "fir tree", "noun");
    db.prepare("INSERT INTO Noun (Word_ID, GenSing) VALUES (?1, 'ёлки')").bind(1, stray).run();
    list.save();
}

TEST(ListCommands, AnExportImportedIntoANewListGivesTheSameWordsAndForms) {
    TempDir dir;
    const std::string source = dir / "source.mdb";
    const std::string copy = dir / "copy.mdb";
    const std::string csv = dir / "words.csv";
    store::buildNewList(source);
    store::buildNewList(copy);
    fillEveryWordClass(source);

    // Export writes CSV to stdout, with the Master columns first and the detail columns after
    // them.
    const ToolRun exported = runListTool({"export", source});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_THAT(exported.out, StartsWith("Russian,English,WordType,AccSing,"));
    writeFile(csv, exported.out);
    const ToolRun imported = runListTool({"import", copy, csv});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // Eight words remain: кот, стол, новый, читать, в, быстро, да and ёлка, since the deleted word
    // is gone.
    EXPECT_EQ(imported.out, "8\n");

    const auto words = wordsAndForms(source);
    EXPECT_EQ(wordsAndForms(copy), words);
    // words[1] is стол, a Noun added without a Noun row.
    EXPECT_THAT(words[1], HasSubstr("no forms")) << "a word without forms gets none";
    // The source has two Noun rows, for кот and the stray ёлка, but only кот's row comes across.
    EXPECT_EQ(countOf(copy, "SELECT COUNT(*) FROM Noun"), 1) << "the stray row stays behind";
    // The second export is byte for byte the first even though the keys differ, so keys do not
    // appear in it.
    EXPECT_EQ(runListTool({"export", copy}).out, exported.out);
}

TEST(ListCommands, ImportTakesKdeVocabularyDocumentsWholeOrNotAtAll) {
    TempDir dir;
    const std::string list = dir / "list.mdb";
    const std::string data = LEXIBOR_TEST_DATA "/kvtml/";
    store::buildNewList(list);

    const ToolRun imported = runListTool({"import", list, data + "inflections.kvtml"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "6\n");
    const auto words = wordsAndForms(list);
    ASSERT_EQ(words.size(), 6u);
    EXPECT_THAT(words[0], StartsWith("книга|book|Noun|"));
    EXPECT_THAT(words[0], HasSubstr("GenSing=книги;"));
    EXPECT_THAT(words[1], StartsWith("читать|to read|Verb|Ya=читаю;"));

    const std::string broken = dir / "Broken.KVTML"; // the name's case does not matter
    fs::copy_file(data + "malformed.kvtml", broken);
    const ToolRun refused = runListTool({"import", list, broken});
    EXPECT_EQ(refused.status, 1);
    // The refusal names the file and the XML line, followed by the parser's message.
    EXPECT_EQ(refused.err, broken + ":19: the document is not well-formed XML: mismatched tag\n");
    // A refused document leaves the words imported earlier exactly as they were.
    EXPECT_EQ(wordsAndForms(list), words);
}

TEST(ListCommands, ImportFillsTheNamedColumnsOfEachWordsClass) {
    TempDir dir;
    const std::string list = dir / "list.mdb";
    const std::string csv = dir / "words.csv";
    store::buildNewList(list);
    // A byte-order mark, CRLF line ends, an empty line, columns in any order, "Usage" shared.
    writeFile(csv, "\xEF\xBB\xBFGender,Usage,WordType,English,Russian,Comp\r\n"
                   "2,,Noun,window,окно,\r\n"
                   "\r\n"
                   ",мн.,Noun,scissors,ножницы,\r\n"
                   ",старое,Adjective,old,старый,старее\r\n"
                   ",,Adverb,well,хорошо,\r\n");
    const ToolRun run = runListTool({"import", list, csv});
    ASSERT_EQ(run.status, 0) << run.err;
    // Four words: the empty line is skipped, not counted as a word.
    EXPECT_EQ(run.out, "4\n");

    OpenList open(list);
    auto rows = [&](std::string_view sql) {
        std::vector<std::string> values;
        for (store::Statement row = open.database().prepare(sql); row.step();) {
            values.push_back(row.text(0));
        }
        return values;
    };
    // quote() prints SQL literals, so empty text ('') and NULL can be told apart.
    EXPECT_THAT(rows("SELECT Russian || '|' || quote(Usage) || '|' || quote(Gender) || '|' || "
                     "quote(GenSing) FROM Noun JOIN Master USING (Word_ID) ORDER BY Word_ID"),
                ElementsAre("окно|''|2|NULL", "ножницы|'мн.'|NULL|NULL"))
        << "empty text cell: empty text; empty number cell and missing column: null";
    // Concatenating a NULL would make the whole value NULL, so Type IS NULL turns the missing
    // column into 1.
    EXPECT_THAT(rows("SELECT Comp || Usage || (Type IS NULL) FROM Adjective"),
                ElementsAre("стареестарое1"));
    EXPECT_THAT(rows("SELECT Russian FROM Master WHERE WordType = 'Adverb'"),
                ElementsAre("хорошо"));
}

struct BadFile {
    const char* name;
    const char* csv;
    int line;
};

const BadFile badFiles[] = {
    {"empty file", "", 1},
    {"no WordType column", "Russian,English\nкот,cat\n", 1},
    {"unknown column", "Russian,English,WordType,Colour\nкот,cat,Noun,grey\n", 1},
    {"key column", "Word_ID,Russian,English,WordType\n1,кот,cat,Noun\n", 1},
    {"column named twice", "Russian,English,WordType,Gender,Gender\nкот,cat,Noun,1,1\n", 1},
    {"forms for a class without forms",
     "Russian,English,WordType,GenSing\nкот,cat,Noun,кота\nбыстро,quickly,Adverb,быстрее\n", 3},
    {"class in the wrong letter case with forms",
     "Russian,English,WordType,GenSing\nкот,cat,noun,кота\n", 2},
    {"column of another class", "Russian,English,WordType,Comp\nкот,cat,Noun,котее\n", 2},
    {"not a number", "Russian,English,WordType,Gender\nкот,cat,Noun,two\n", 2},
    {"number with a fraction", "Russian,English,WordType,Gender\nкот,cat,Noun,1.5\n", 2},
    {"number beyond 16 bits", "Russian,English,WordType,Gender\nкот,cat,Noun,32768\n", 2},
    {"form of 51 letters",
     "Russian,English,WordType,GenSing\nкот,cat,Noun,"
     "яяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяяя\n",
     2},
    {"word class of 21 letters", "Russian,English,WordType\nкот,cat,NounNounNounNounNounN\n", 2},
    {"field count after a line break in quotes",
     "Russian,English,WordType\n\"кот\nкошка\",cat,Noun\nпёс,dog\n", 4},
    {"quoted field not closed", "Russian,English,WordType\nкот,cat,Noun\n\"пёс,dog,Noun\nлес\n", 3},
    {"quote inside a plain field", "Russian,English,WordType\nкот,ca\"t,Noun\n", 2},
    {"text after a closing quote", "Russian,English,WordType\n\"кот\"s,cat,Noun\n", 2},
    {"bytes that are not UTF-8", "Russian,English,WordType\nкот,cat,Noun\n\xE0\xF2,dog,Noun\n", 3},
};

TEST(ListCommands, AMalformedFileImportsNothingAndNamesTheLine) {
    TempDir dir;
    const std::string list = dir / "list.mdb";
    const std::string csv = dir / "bad.csv";
    store::buildNewList(list);
    {
        OpenList open(list);
        addWord(open.database(), "дом", "house", "Noun");
        open.save();
    }
    // Taken after the save, so any later change to the file shows as different bytes.
    const std::string before = fileBytes(list);
    for (const BadFile& bad : badFiles) {
        writeFile(csv, bad.csv);
        const ToolRun run = runListTool({"import", list, csv});
        EXPECT_EQ(run.status, 1) << bad.name;
        // Each message starts with path:line: and then the reason.
        EXPECT_THAT(run.err, StartsWith(csv + ":" + std::to_string(bad.line) + ": ")) << bad.name;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << bad.name;
        EXPECT_EQ(fileBytes(list), before) << bad.name;
    }
}

TEST(ListCommands, WordsFollowTheEditorsOrder) {
    TempDir dir;
    const std::string path = dir / "list.mdb";
    store::buildNewList(path);
    {
        OpenList list(path);
        for (const auto& [russian, english, wordType] : {std::tuple{"дом", "house", "Other"},
                                                         {"ёж", "hedgehog", "Noun"},
                                                         {"Дом", "house", "Noun"},
                                                         {"apple", "яблоко", "Noun"},
                                                         {"дом", "home", "Noun"},
                                                         {"еж", "hedgehog", "Noun"},
                                                         {"дом", "house", "Noun"},
                                                         {"ель", "fir", "Noun"}}) {
            addWord(list.database(), russian, english, wordType);
        }
        list.save();
    }
    const ToolRun run = runListTool({"words", path});
    EXPECT_EQ(run.status, 0) << run.err;
    // Each line is key, Russian, English and class. Russian is compared without case, and ё sorts
    // as е but after it on a tie (еж, ёж, ель). English and then class break ties (home before
    // house, Noun before Other), and Latin sorts after Cyrillic. Дом (3) comes before дом (7).
    EXPECT_THAT(lines(run.out), ElementsAre("5\tдом\thome\tNoun", "3\tДом\thouse\tNoun",
                                            "7\tдом\thouse\tNoun", "1\tдом\thouse\tOther",
                                            "6\tеж\thedgehog\tNoun", "2\tёж\thedgehog\tNoun",
                                            "8\tель\tfir\tNoun", "4\tapple\tяблоко\tNoun"));
}

TEST(ListCommands, WordsAndExportKeepOneWordPerLineWhateverAWordHolds) {
    TempDir dir;
    const std::string path = dir / "list.mdb";
    const std::string copy = dir / "copy.mdb";
    store::buildNewList(path);
    store::buildNewList(copy);
    using namespace std::string_literals;
    {
        OpenList list(path);
        // The s suffix makes a std::string, so the embedded NUL byte is kept rather than ending
        // the text.
        addWord(list.database(), "a\tb\\c", "li\0ne\nbreak\r"s, "Other");
        list.save();
    }
    const ToolRun words = runListTool({"words", path});
    EXPECT_EQ(words.status, 0) << words.err;
    // words escapes tab, backslash, NUL, LF and CR as \t, \\, \0, \n and \r, so each word stays on
    // one line and its fields split cleanly on tabs.
    EXPECT_EQ(words.out, "1\ta\\tb\\\\c\tli\\0ne\\nbreak\\r\tOther\n");

    const ToolRun exported = runListTool({"export", path});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // Export instead quotes the field and keeps every byte raw, including the NUL and the line
    // ends.
    EXPECT_THAT(exported.out, HasSubstr("\"a\tb\\c\",\"li\0ne\nbreak\r\",Other,"s));
    writeFile(dir / "words.csv", exported.out);
    ASSERT_EQ(runListTool({"import", copy, dir / "words.csv"}).status, 0);
    EXPECT_EQ(wordsAndForms(copy), wordsAndForms(path)) << "the export reads back unchanged";
}

TEST(ListCommands, BackupsListsTheProgramsCopiesOfAListNewestFirst) {
    TempDir dir;
    const std::string path = dir / "Verbs.mdb";
    store::buildNewList(path);
    // Points the tool's data folder into the temporary folder, so its backups are looked for under
    // dir.
    ASSERT_EQ(setenv("XDG_DATA_HOME", dir.path().c_str(), 1), 0);
    const store::BackupPlan plan{dir / "Lexibor" / "Lexibor" / "backups"};
    // sys_days counts in UTC. The patterns below leave the hour open and pin only the minutes and
    // seconds.
    const auto noon =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{12};
    store::backUpList(path, plan, noon);
    {
        OpenList list(path);
        addWord(list.database(), "идти", "to go", "Verb");
        list.save();
    }
    // A second backup a minute later, taken after adding a word, so the two lines can be told
    // apart by time and by the count 1 against 0.
    store::backUpList(path, plan, noon + std::chrono::minutes{1});
    const ToolRun run = runListTool({"backups", path});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto printed = lines(run.out);
    ASSERT_EQ(printed.size(), 2u) << run.out;
    const auto folder = plan.folder / "Verbs";
    EXPECT_THAT(printed[0], ::testing::MatchesRegex("2026-03-14 [0-9][0-9]:01:00\t1\t.*"));
    EXPECT_THAT(printed[1], ::testing::MatchesRegex("2026-03-14 [0-9][0-9]:00:00\t0\t.*"));
    EXPECT_THAT(printed[0], HasSubstr(folder.string()));
    // A list that was never backed up prints nothing.
    EXPECT_EQ(runListTool({"backups", dir / "Nouns.mdb"}).out, "") << "a list without backups";
}

TEST(ListCommands, MergeCommitsTheOtherListsWordsAndPrintsTheirNumber) {
    TempDir dir;
    const std::string into = dir / "into.mdb";
    const std::string from = dir / "from.mdb";
    store::buildNewList(into);
    store::buildNewList(from);
    fillEveryWordClass(from);

    const ToolRun run = runListTool({"merge", into, from});
    EXPECT_EQ(run.status, 0) << run.err;
    // The eight words of fillEveryWordClass arrive with the same forms as in the source.
    EXPECT_EQ(run.out, "8\n");
    EXPECT_EQ(wordsAndForms(into), wordsAndForms(from));

    const ToolRun itself = runListTool({"merge", into, into});
    EXPECT_EQ(itself.status, 1);
    writeFile(dir / "notes.mdb", "not a list");
    const ToolRun notAList = runListTool({"merge", into, dir / "notes.mdb"});
    EXPECT_EQ(notAList.status, 1);
    EXPECT_EQ(notAList.err, (dir / "notes.mdb").string() + " is not a valid vocabulary list.\n");
    // Still eight words: the refused merges added nothing.
    EXPECT_EQ(countOf(into, "SELECT COUNT(*) FROM Master"), 8);
}

TEST(ListCommands, CheckFormsListsEveryDoubtfulStoredForm) {
    TempDir dir;
    const std::string list = dir / "list.mdb";
    const std::string csv = dir / "words.csv";
    store::buildNewList(list);
    writeFile(csv, "Russian,English,WordType,Gender,Animate,Perfect,Ya,Oni,DatSing,Comp\n"
                   "видеть,see,Verb,,,1,видею,видят,,\n"
                   "читать,read,Verb,,,1,читаю,,,\n"
                   "день,day,Noun,0,0,,,,деню,\n"
                   "хороший,good,Adjective,,,,,,,лучше\n"
                   "быстро,fast,Adverb,,,,,,,\n");
    ASSERT_EQ(runListTool({"import", list, csv}).status, 0);
    const ToolRun run = runListTool({"check-forms", list});
    EXPECT_EQ(run.status, 0) << run.err;
    // Each line is key, Russian, box, stored form and suggestion. Only видею and деню are flagged,
    // while видят, читаю and the irregular лучше pass and blank cells are skipped.
    EXPECT_EQ(run.out, "1\tвидеть\tYa\tвидею\tвижу\n3\tдень\tDatSing\tденю\tдню\n");

    // A missing list argument is a usage error, status 2. A file that is not a list gives status 1
    // and no output.
    EXPECT_EQ(runListTool({"check-forms"}).status, 2);
    const ToolRun notAList = runListTool({"check-forms", csv});
    EXPECT_EQ(notAList.status, 1);
    EXPECT_EQ(notAList.out, "");
}

} // namespace
} // namespace lexibor::tool

/*
 * Reads and writes one word as its entry window sees it. Static column-name arrays, wrapped in a
 * RecordLayout for each class, fix the order of the detail columns. readWordRecord selects
 * Master's English, Russian and Word_ID, then the layout's texts and codes, through a LEFT JOIN.
 * The write functions turn a record into column/value pairs and pass them to writeDetailRow, which
 * updates the detail row when a value differs or inserts the row when it is missing. Column names
 * are only ever taken from these arrays; every value is bound as a parameter.
 */
#include "store/word_records.h"

#include <sqlite3.h>

#include <array>
#include <variant>

namespace lexibor::store {
namespace {

using namespace std::string_view_literals;

// The order of each texts array is both the window's box order and the SELECT order. Each codes
// array follows the index enums of its class in the header.
constexpr std::array nounTexts{"AccSing"sv, "DatSing"sv, "GenSing"sv, "PreSing"sv,
                               "InsSing"sv, "NomPlur"sv, "AccPlur"sv, "DatPlur"sv,
                               "GenPlur"sv, "PrePlur"sv, "InsPlur"sv, "Usage"sv};
constexpr std::array nounCodes{"Gender"sv, "Animate"sv, "Declension"sv, "Singular"sv};

constexpr std::array adjectiveTexts{"Comp"sv,     "Super"sv,    "ShortMas"sv, "ShortFem"sv,
                                    "ShortNeu"sv, "ShortPlu"sv, "Usage"sv};
constexpr std::array adjectiveCodes{"Type"sv};

constexpr std::array prepositionTexts{"NomEng"sv, "AccEng"sv, "DatEng"sv,
                                      "GenEng"sv, "PreEng"sv, "InsEng"sv};
constexpr std::array prepositionCodes{"Mul"sv};

constexpr std::array verbTexts{"Ya"sv,      "Ty"sv,       "Him"sv,     "My"sv,       "Vy"sv,
                               "Oni"sv,     "PastMale"sv, "PastFem"sv, "PastNeut"sv, "PastPlur"sv,
                               "Adverb"sv,  "ActPre"sv,   "ActPast"sv, "PasPre"sv,   "Usage"sv,
                               "PasPast"sv, "Imper1"sv,   "Imper2"sv,  "Partner"sv};
constexpr std::array verbCodes{"Perfect"sv, "Reflex"sv};

// Each layout holds spans over the static arrays above, so the spans stay valid for the whole run.
const RecordLayout nounColumns{"Noun", nounTexts, nounCodes};
const RecordLayout adjectiveColumns{"Adjective", adjectiveTexts, adjectiveCodes};
const RecordLayout prepositionColumns{"Preposition", prepositionTexts, prepositionCodes};
const RecordLayout verbColumns{"Verb", verbTexts, verbCodes};

using Value = std::variant<std::string_view, std::optional<std::int64_t>>;

// A text value is a view into the record's own string, so these pairs must not outlive the record
// they were built from.
struct ColumnValue {
    std::string_view column;
    Value value;
};

// Texts come first, then codes, and each name is prefixed with ", Table."; for a noun this yields
// ", Noun.AccSing, …, Noun.Usage, Noun.Gender, …, Noun.Singular". This is the order in which
// readWordRecord reads the columns.
std::string joinedColumns(const RecordLayout& layout) {
    std::string list;
    const std::string table(layout.table);
    for (const auto names : {layout.texts, layout.codes}) {
        for (const std::string_view name : names) {
            list += ", " + table + "." + std::string(name);
        }
    }
    return list;
}

void bindValue(Statement& statement, int index, const Value& value) {
    // Chooses bind(string_view) for text, or bind(optional), which binds NULL for an empty
    // optional.
    std::visit([&](const auto& held) { statement.bind(index, held); }, value);
}

// Updates the detail row of the word, or inserts it when the word has none. A row that already
// holds every value is left unwritten, so that storing an unchanged word changes nothing in the
// list. Column names come from the layouts, values are bound.
void writeDetailRow(Database& database, std::string_view table, std::int64_t wordId,
                    const std::vector<ColumnValue>& values) {
    std::string assignments;
    std::string unchanged;
    std::string columns = "Word_ID";
    std::string parameters = "?1";
    // Parameter ?1 is the key, and values start at ?2. For example, Gender and Animate give
    // "Gender = ?2, Animate = ?3", "Gender IS ?2 AND Animate IS ?3", the columns "Word_ID, Gender,
    // Animate" and the parameters "?1, ?2, ?3". IS treats two NULLs as equal, which = does not.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string column(values[i].column);
        const std::string parameter = "?" + std::to_string(i + 2);
        assignments += (i == 0 ? "" : ", ") + column + " = " + parameter;
        unchanged += (i == 0 ? "" : " AND ") + column + " IS " + parameter;
        columns += ", " + column;
        parameters += ", " + parameter;
    }
    const std::string name(table);
    const auto run = [&](const std::string& sql) {
        Statement statement = database.prepare(sql);
        statement.bind(1, wordId);
        for (std::size_t i = 0; i < values.size(); ++i) {
            bindValue(statement, static_cast<int>(i) + 2, values[i].value);
        }
        statement.run();
    };
    run("UPDATE " + name + " SET " + assignments + " WHERE Word_ID = ?1 AND NOT (" + unchanged +
        ")");
    // A count of zero after the UPDATE means either that no row exists or that the row already
    // matched. The SELECT tells these apart, so an unchanged row is never inserted a second time.
    if (database.changes() == 0 &&
        !database.prepare("SELECT 1 FROM " + name + " WHERE Word_ID = ?1").bind(1, wordId).step()) {
        run("INSERT INTO " + name + " (" + columns + ") VALUES (" + parameters + ")");
    }
}

void requireShape(const RecordLayout& layout, const WordRecord& record) {
    // The record's vectors are indexed in step with the layout's names, so their lengths must
    // match exactly.
    if (record.texts.size() != layout.texts.size() || record.codes.size() != layout.codes.size()) {
        throw StoreError(SQLITE_MISUSE, "a word record does not match the columns of " +
                                            std::string(layout.table));
    }
}

// The pairs keep the layout's order, and a code without a value is bound as NULL.
std::vector<ColumnValue> codeValues(const RecordLayout& layout, const WordRecord& record) {
    std::vector<ColumnValue> values;
    for (std::size_t i = 0; i < layout.codes.size(); ++i) {
        values.push_back({layout.codes[i], record.codes[i]});
    }
    return values;
}

} // namespace

const RecordLayout& nounLayout() {
    return nounColumns;
}

const RecordLayout& adjectiveLayout() {
    return adjectiveColumns;
}

const RecordLayout& prepositionLayout() {
    return prepositionColumns;
}

const RecordLayout& verbLayout() {
    return verbColumns;
}

std::optional<WordRecord> readWordRecord(const Database& database, const RecordLayout& layout,
                                         std::int64_t wordId) {
    const std::string table(layout.table);
    // The LEFT JOIN keeps the Master row even when the word has no detail row; the detail columns
    // then read as NULL, which gives empty texts and empty codes. English is column 0, Russian 1,
    // Word_ID 2, and the texts start at 3. For a noun the 12 texts are columns 3–14 and the 4
    // codes are 15–18.
    Statement query =
        database.prepare("SELECT Master.English, Master.Russian, Master.Word_ID" +
                         joinedColumns(layout) + " FROM Master LEFT JOIN " + table + " ON " +
                         table + ".Word_ID = Master.Word_ID WHERE Master.Word_ID = ?1");
    query.bind(1, wordId);
    if (!query.step()) {
        return std::nullopt;
    }
    // The fields are filled in declaration order: wordId from column 2, russian from 1, english
    // from 0.
    WordRecord record{query.integer(2), query.text(1), query.text(0), {}, {}};
    int column = 3;
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
        record.texts.push_back(query.text(column++));
    }
    for (std::size_t i = 0; i < layout.codes.size(); ++i, ++column) {
        record.codes.push_back(query.isNull(column) ? std::nullopt
                                                    : std::optional(query.integer(column)));
    }
    return record;
}

void writeRecordCodes(Database& database, const RecordLayout& layout, const WordRecord& record) {
    requireShape(layout, record);
    // Only code columns are named, so an existing row keeps its texts and a newly inserted row
    // gets NULL texts.
    writeDetailRow(database, layout.table, record.wordId, codeValues(layout, record));
}

void writeWordRecord(Database& database, const RecordLayout& layout, const WordRecord& record) {
    requireShape(layout, record);
    std::vector<ColumnValue> values = codeValues(layout, record);
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
        values.push_back({layout.texts[i], std::string_view(record.texts[i])});
    }
    writeDetailRow(database, layout.table, record.wordId, values);
}

// Takes verbs whose English is an exact match, leaving out any verb with this verb's Russian text,
// the verb itself included.
std::vector<std::string> partnerCandidates(const Database& database, const WordRecord& verb) {
    Statement query = database.prepare("SELECT Russian FROM Master WHERE English = ?1 AND "
                                       "Russian <> ?2 AND WordType = 'Verb' ORDER BY Russian");
    query.bind(1, verb.english).bind(2, verb.russian);
    std::vector<std::string> candidates;
    while (query.step()) {
        candidates.push_back(query.text(0));
    }
    return candidates;
}

} // namespace lexibor::store

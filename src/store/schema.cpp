/*
 * Describes the list's tables as constant arrays of columns and turns them into SQL text for
 * creating tables, indexes and a whole new list. The order of the table array is the order callers
 * get from listTables. A table with a non-empty relation is a detail table, and that relation
 * names the foreign-key constraint tying its Word_ID to Master. buildStatements creates every
 * table, then the Master indexes, then the Settings row, and then appends upgradeStatements(1), so
 * a freshly built list gets the same later tables as an upgraded one.
 */
#include "store/schema.h"

#include <array>

namespace lexibor::store {
namespace {

using enum ColumnKind;

// The column order matters beyond this file: the merge reads column 3 of its Master query as
// WordType, which holds only while Word_ID, Russian, English and WordType stay in this order.
constexpr std::array masterColumns{
    Column{"Word_ID", AutoKey},
    Column{"Russian", Text, 50},
    Column{"English", Text, 50},
    Column{"WordType", Text, 20},
};

// Each detail table's first column is its Key, which becomes both its primary key and its
// reference to Master, so a word has at most one row in each detail table.
constexpr std::array nounColumns{
    Column{"Word_ID", Key},      Column{"AccSing", Text, 50}, Column{"DatSing", Text, 50},
    Column{"GenSing", Text, 50}, Column{"PreSing", Text, 50}, Column{"InsSing", Text, 50},
    Column{"NomPlur", Text, 50}, Column{"AccPlur", Text, 50}, Column{"DatPlur", Text, 50},
    Column{"GenPlur", Text, 50}, Column{"PrePlur", Text, 50}, Column{"InsPlur", Text, 50},
    Column{"Usage", Text, 50},   Column{"Gender", Int16},     Column{"Animate", Int16},
    Column{"Declension", Int16}, Column{"Singular", Int16},
};

constexpr std::array adjectiveColumns{
    Column{"Word_ID", Key},       Column{"Comp", Text, 50},     Column{"Super", Text, 50},
    Column{"Usage", Text, 50},    Column{"ShortMas", Text, 50}, Column{"ShortFem", Text, 50},
    Column{"ShortNeu", Text, 50}, Column{"ShortPlu", Text, 50}, Column{"Type", Int16},
};

constexpr std::array verbColumns{
    Column{"Word_ID", Key},       Column{"Ya", Text, 50},       Column{"Ty", Text, 50},
    Column{"Him", Text, 50},      Column{"My", Text, 50},       Column{"Vy", Text, 50},
    Column{"Oni", Text, 50},      Column{"PastMale", Text, 50}, Column{"PastFem", Text, 50},
    Column{"PastNeut", Text, 50}, Column{"PastPlur", Text, 50}, Column{"ActPre", Text, 50},
    Column{"ActPast", Text, 50},  Column{"PasPre", Text, 50},   Column{"PasPast", Text, 50},
    Column{"Imper1", Text, 50},   Column{"Imper2", Text, 50},   Column{"Usage", Text, 50},
    Column{"Adverb", Text, 50},   Column{"Partner", Text, 50},  Column{"Perfect", Int16},
    Column{"Reflex", Int16},
};

constexpr std::array prepositionColumns{
    Column{"Word_ID", Key},     Column{"Mul", Int16},       Column{"NomEng", Text, 50},
    Column{"AccEng", Text, 50}, Column{"DatEng", Text, 50}, Column{"GenEng", Text, 50},
    Column{"InsEng", Text, 50}, Column{"PreEng", Text, 50},
};

// These three tables have no key column, so columnDefinition gives them no primary key and their
// rows are told apart only by row id.
constexpr std::array feedbackColumns{
    Column{"TestType", Text, 15},
    Column{"Question", Text, 50},
    Column{"Response", Text, 50},
    Column{"Answer", Text, 50},
};

constexpr std::array resultsColumns{
    Column{"TestType", Text, 15},
    Column{"TestNum", Int32},
    Column{"TestCorr", Int32},
};

constexpr std::array settingsColumns{
    Column{"Version", Text, 10},
    Column{"TestNum", Int32},
};

// Master must stay first, because the merge takes listTables()[0] as Master. Detail tables' names
// must equal the WordType text, since both detailTableFor and the merge match them by name.
constexpr std::array tables{
    TableDefinition{"Master", masterColumns, ""},
    TableDefinition{"Noun", nounColumns, "MasNoun"},
    TableDefinition{"Adjective", adjectiveColumns, "MasAdj"},
    TableDefinition{"Verb", verbColumns, "MasVerb"},
    TableDefinition{"Preposition", prepositionColumns, "MasPrep"},
    TableDefinition{"Feedback", feedbackColumns, ""},
    TableDefinition{"Results", resultsColumns, ""},
    TableDefinition{"Settings", settingsColumns, ""},
};

// Salvage reads Word_ID through each of these indexes by name with INDEXED BY, so a renamed index
// would be skipped there.
constexpr std::array masterIndexDefinitions{
    IndexDefinition{"MasterByRussian", "Russian, English, WordType"},
    IndexDefinition{"MasterByEnglish", "English"},
    IndexDefinition{"MasterByWordType", "WordType"},
};

constexpr std::array<std::string_view, 4> scratch{"Test1", "Guess", "ProGuess", "Pronoun"};

// For example, Column{"Russian", Text, 50} gives "Russian TEXT COLLATE RUSSIAN CHECK
// (length(Russian) <= 50)". Noun's Word_ID gives "Word_ID INTEGER PRIMARY KEY CONSTRAINT MasNoun
// REFERENCES Master (Word_ID) ON DELETE CASCADE", which makes SQLite delete a word's detail row
// along with the word whenever foreign keys are enforced.
std::string columnDefinition(const Column& column, std::string_view relation) {
    const std::string name(column.name);
    switch (column.kind) {
    case AutoKey:
        return name + " INTEGER PRIMARY KEY AUTOINCREMENT";
    case Key:
        return name + " INTEGER PRIMARY KEY CONSTRAINT " + std::string(relation) +
               " REFERENCES Master (Word_ID) ON DELETE CASCADE";
    case Text:
        return name + " TEXT COLLATE RUSSIAN CHECK (length(" + name +
               ") <= " + std::to_string(column.size) + ")";
    case Int16:
        return name + " INTEGER CHECK (" + name + " BETWEEN -32768 AND 32767)";
    case Int32:
        return name + " INTEGER CHECK (" + name + " BETWEEN -2147483648 AND 2147483647)";
    }
    // This line is reached only when kind holds a value outside the listed cases, and the column
    // then gets no type and no check.
    return name;
}

std::string createTableStatement(const TableDefinition& table) {
    std::string sql = "CREATE TABLE " + std::string(table.name) + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        // Only the first column is written without a leading separator.
        sql += (i == 0 ? "" : ", ") + columnDefinition(table.columns[i], table.relation);
    }
    return sql + ")";
}

} // namespace

std::span<const TableDefinition> listTables() {
    return tables;
}

// Master and the quiz tables have an empty relation, so a word type such as "Master" yields
// nullptr rather than a table. The comparison is exact and case-sensitive.
const TableDefinition* detailTableFor(std::string_view wordType) {
    for (const TableDefinition& table : tables) {
        if (!table.relation.empty() && table.name == wordType) {
            return &table;
        }
    }
    return nullptr;
}

const Column* findColumn(const TableDefinition& table, std::string_view name) {
    for (const Column& column : table.columns) {
        if (column.name == name) {
            return &column;
        }
    }
    return nullptr;
}

std::span<const IndexDefinition> masterIndexes() {
    return masterIndexDefinitions;
}

std::string createIndexStatement(const IndexDefinition& index) {
    return "CREATE INDEX " + std::string(index.name) + " ON Master (" + std::string(index.columns) +
           ")";
}

std::vector<std::string> buildStatements() {
    std::vector<std::string> statements;
    for (const TableDefinition& table : tables) {
        statements.push_back(createTableStatement(table));
    }
    for (const IndexDefinition& index : masterIndexDefinitions) {
        statements.push_back(createIndexStatement(index));
    }
    // Salvage later copies rows with INSERT OR REPLACE under the same row id, so a salvaged
    // Settings row overwrites this freshly inserted one.
    statements.emplace_back("INSERT INTO Settings (Version, TestNum) VALUES ('" +
                            std::string(kVersionMarker) + "', 0)");
    for (std::string& statement : upgradeStatements(1)) {
        statements.push_back(std::move(statement));
    }
    return statements;
}

// The upgrade is a single step: every fromVersion below kSchemaVersion receives the same
// statements, and the last of them records kSchemaVersion as the current version.
std::vector<std::string> upgradeStatements(int fromVersion) {
    if (fromVersion >= kSchemaVersion) {
        return {};
    }
    // Answer's key (Word_ID, AnsweredAt) is what lets the merge's INSERT OR IGNORE leave out an
    // answer this list already holds. Memory's key allows only one row per word and direction.
    return {
        // The form labels answers were asked with, each text once.
        "CREATE TABLE FormLabel (Code INTEGER PRIMARY KEY, Label TEXT NOT NULL UNIQUE "
        "CHECK (length(Label) <= 50))",
        // One row per answer, kept small: codes instead of texts, the word's key (0 for a
        // question without a word) and the UTC second as the key, no row id.
        "CREATE TABLE Answer (Word_ID INTEGER NOT NULL, AnsweredAt INTEGER NOT NULL, "
        "Kind INTEGER NOT NULL, Direction INTEGER NOT NULL, Label INTEGER NOT NULL, "
        "Correct INTEGER NOT NULL, TakenMs INTEGER NOT NULL, "
        "PRIMARY KEY (Word_ID, AnsweredAt)) WITHOUT ROWID",
        // The memory of a word in one direction; days are counted from 1970-01-01 (UTC).
        "CREATE TABLE Memory (Word_ID INTEGER NOT NULL CONSTRAINT MasMemory REFERENCES Master "
        "(Word_ID) ON DELETE CASCADE, Direction INTEGER NOT NULL, Stability REAL NOT NULL, "
        "Difficulty REAL NOT NULL, FirstReview INTEGER NOT NULL, LastReview INTEGER NOT NULL, "
        "Due INTEGER NOT NULL, PRIMARY KEY (Word_ID, Direction)) WITHOUT ROWID",
        "CREATE INDEX MemoryByDue ON Memory (Due)",
        "CREATE TABLE SchemaVersion (Version INTEGER NOT NULL)",
        "INSERT INTO SchemaVersion (Version) VALUES (" + std::to_string(kSchemaVersion) + ")",
    };
}

std::span<const std::string_view> scratchTables() {
    return scratch;
}

} // namespace lexibor::store

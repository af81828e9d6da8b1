#pragma once

// The list file format: its tables and columns, the fixed key, the version marker, and the
// statements that build a new list. Column descriptions are data, so that the statements, the
// length limits and the command-line import all read from one place.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexibor::store {

inline constexpr std::string_view kListKey = "qmvrtpe58ka";
inline constexpr std::string_view kVersionMarker = "VeR1AaA";
// Marks the file header of a list ("LXBR"); the user version holds the collator version.
inline constexpr int kApplicationId = 0x4C584252;
// The list format this program writes, kept in the table SchemaVersion. A list without that table
// is format 1: words, forms and quiz results, without answer history or memory.
inline constexpr int kSchemaVersion = 2;

enum class ColumnKind { AutoKey, Key, Text, Int16, Int32 };

struct Column {
    std::string_view name;
    ColumnKind kind;
    int size = 0; // longest text, in letters; 0 for numbers
};

struct TableDefinition {
    std::string_view name;
    std::span<const Column> columns;
    std::string_view relation; // named cascading relation to Master, empty for none
};

// Master, Noun, Adjective, Verb, Preposition, Feedback, Results, Settings, in build order.
std::span<const TableDefinition> listTables();

// The detail table that holds a word class's forms ("Noun" → Noun), or nullptr. Exact match.
const TableDefinition* detailTableFor(std::string_view wordType);

const Column* findColumn(const TableDefinition& table, std::string_view name);

// An index of Master that the list editor reads its orders from.
struct IndexDefinition {
    std::string_view name;
    std::string_view columns;
};

// By Russian (then English, class), by English, by class.
std::span<const IndexDefinition> masterIndexes();

// "CREATE INDEX name ON Master (columns)"
std::string createIndexStatement(const IndexDefinition& index);

// The statements that build a new, empty list, in order.
std::vector<std::string> buildStatements();

// The statements that bring a list of format `fromVersion` up to kSchemaVersion, the new version
// recorded last; none when it is current.
std::vector<std::string> upgradeStatements(int fromVersion);

// The scratch tables a quiz leaves behind; opening a list drops them.
std::span<const std::string_view> scratchTables();

} // namespace lexibor::store

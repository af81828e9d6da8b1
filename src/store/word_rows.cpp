/*
 * Reads and writes words as a Master row plus the detail row of the word's class, building SQL
 * only from schema table and column names. WordWriter checks each detail field against its class's
 * table before writing anything. It then inserts the Master row, takes the new key, and binds it
 * as ?1 of a detail insert cached per column set. WordImport puts a BulkInsert and a Savepoint
 * around the writer. forEachWord prepares one DetailReader per related table, then walks Master by
 * Word_ID and fills each word's details.
 */
#include "store/word_rows.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>

#include <type_traits>

namespace lexibor::store {
namespace {

bool isKey(const Column& column) {
    return column.kind == ColumnKind::AutoKey || column.kind == ColumnKind::Key;
}

bool isText(const Column& column) {
    return column.kind == ColumnKind::Text;
}

// "a, b, c" of the table's columns other than its key.
std::string dataColumnList(const TableDefinition& table) {
    std::string list;
    for (const Column& column : table.columns) {
        if (!isKey(column)) {
            // The first name gets no leading separator: with columns Word_ID, a, b the list is "a,
            // b".
            list += (list.empty() ? "" : ", ") + std::string(column.name);
        }
    }
    return list;
}

// "INSERT INTO T (Word_ID, a, b) VALUES (?1, ?2, ?3)" for the fields' columns. The names come
// from the schema data, never from the caller's text.
std::string insertStatement(const TableDefinition& table, const std::vector<DetailField>& fields) {
    // Word_ID is always ?1 and field i binds at ?(i + 2), the same numbering WordWriter::add uses;
    // two fields give "VALUES (?1, ?2, ?3)".
    std::string columns = "Word_ID";
    std::string values = "?1";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        columns += ", " + std::string(fields[i].column->name);
        values += ", ?" + std::to_string(i + 2);
    }
    return "INSERT INTO " + std::string(table.name) + " (" + columns + ") VALUES (" + values + ")";
}

// Whether the column is one of the table's own, told by its address: the word's fields point
// into the schema data.
bool isColumnOf(const TableDefinition& table, const Column* column) {
    // Matching is by address, so a copied Column with the same name is rejected; fields must point
    // into table.columns itself.
    return std::any_of(table.columns.begin(), table.columns.end(),
                       [&](const Column& own) { return &own == column; });
}

void requireColumnsOf(const TableDefinition* table, const WordRow& word) {
    for (const DetailField& field : word.details) {
        // Details on a word whose class has no detail table throw. A word without details passes
        // even then. Key columns are refused because Word_ID is bound separately.
        if (table == nullptr || field.column == nullptr || isKey(*field.column) ||
            !isColumnOf(*table, field.column)) {
            throw StoreError(SQLITE_MISUSE, "a detail field of \"" + word.russian +
                                                "\" is not a column of its word class");
        }
    }
}

void bindValue(Statement& statement, int index, const FieldValue& value) {
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            // std::monostate becomes SQL NULL; a string or an int64 goes to the matching bind
            // overload.
            if constexpr (std::is_same_v<Held, std::monostate>) {
                statement.bindNull(index);
            } else {
                statement.bind(index, held);
            }
        },
        value);
}

FieldValue readValue(const Statement& statement, int index, const Column& column) {
    // A NULL reads as monostate whatever the column kind; every column that is not Text is read as
    // an integer.
    if (statement.isNull(index)) {
        return std::monostate{};
    }
    if (isText(column)) {
        return statement.text(index);
    }
    return statement.integer(index);
}

// Reads the detail row of one table by key, every column but the key.
class DetailReader {
  public:
    DetailReader(const Database& database, const TableDefinition& table)
        : table_(table), query_(database.prepare("SELECT " + dataColumnList(table) + " FROM " +
                                                 std::string(table.name) + " WHERE Word_ID = ?1")) {
    }

    std::vector<DetailField> read(std::int64_t wordId) {
        std::vector<DetailField> fields;
        // The prepared query is rebound for each word and reset afterwards so it can run again.
        // When no detail row matches, the result is empty.
        query_.bind(1, wordId);
        if (query_.step()) {
            int index = 0;
            // The result index counts only non-key columns, in table order, matching the SELECT
            // list from dataColumnList.
            for (const Column& column : table_.columns) {
                if (!isKey(column)) {
                    // The field points into table_.columns, the same addresses requireColumnsOf
                    // accepts when the word is written back.
                    fields.push_back({&column, readValue(query_, index++, column)});
                }
            }
        }
        query_.reset();
        return fields;
    }

  private:
    const TableDefinition& table_;
    Statement query_;
};

void visitMasterRows(const Database& database, std::string_view order,
                     const std::function<void(WordRow&)>& visit) {
    Statement words = database.prepare(
        "SELECT Word_ID, Russian, English, WordType FROM Master ORDER BY " + std::string(order));
    while (words.step()) {
        // Details start empty; the visitor passed in may fill them, as forEachWord does.
        WordRow word{words.integer(0), words.text(1), words.text(2), words.text(3), {}};
        visit(word);
    }
}

} // namespace

WordWriter::WordWriter(Database& database)
    : database_(database),
      master_(
          database.prepare("INSERT INTO Master (Russian, English, WordType) VALUES (?1, ?2, ?3)")) {
}

std::int64_t WordWriter::add(const WordRow& word) {
    const TableDefinition* table = detailTableFor(word.wordType);
    // Runs before any insert, so a word with a bad field writes neither its Master nor its detail
    // row.
    requireColumnsOf(table, word);
    master_.bind(1, word.russian).bind(2, word.english).bind(3, word.wordType).run();
    master_.reset();
    // Read right after the Master insert, before the detail insert could change the last inserted
    // id.
    const std::int64_t key = database_.lastInsertId();
    if (!word.details.empty()) {
        // Here table is non-null, because requireColumnsOf throws for a missing table whenever
        // details exist.
        Statement& insert = detailInsert(*table, word.details);
        insert.bind(1, key);
        for (std::size_t i = 0; i < word.details.size(); ++i) {
            bindValue(insert, static_cast<int>(i) + 2, word.details[i].value);
        }
        insert.run();
        insert.reset();
    }
    return key;
}

Statement& WordWriter::detailInsert(const TableDefinition& table,
                                    const std::vector<DetailField>& fields) {
    // Columns are compared as pointers in order, so fields (a, b) and (b, a) get two separate
    // cached statements.
    const auto sameColumns = [&](const DetailInsert& insert) {
        return std::equal(
            insert.columns.begin(), insert.columns.end(), fields.begin(), fields.end(),
            [](const Column* column, const DetailField& field) { return column == field.column; });
    };
    if (const auto found = std::find_if(detailInserts_.begin(), detailInserts_.end(), sameColumns);
        found != detailInserts_.end()) {
        return found->statement;
    }
    std::vector<const Column*> columns;
    for (const DetailField& field : fields) {
        columns.push_back(field.column);
    }
    // A push_back may relocate earlier entries, so a returned reference is only good until the
    // next call; add uses it at once.
    detailInserts_.push_back(
        {std::move(columns), database_.prepare(insertStatement(table, fields))});
    return detailInserts_.back().statement;
}

WordImport::WordImport(Database& database, BulkLimits limits)
    : bulk_(database, database.queryInteger("SELECT MAX(Word_ID) FROM Master").value_or(0), limits),
      writer_(database), savepoint_(database) {}

std::int64_t WordImport::add(const WordRow& word) {
    const std::int64_t key = writer_.add(word);
    bulk_.wordAdded();
    return key;
}

void WordImport::commit() {
    bulk_.finish();
    savepoint_.release();
}

void forEachWord(const Database& database, const WordVisitor& visit) {
    std::map<std::string_view, DetailReader> readers;
    for (const TableDefinition& table : listTables()) {
        if (!table.relation.empty()) {
            readers.emplace(table.name, DetailReader(database, table));
        }
    }
    visitMasterRows(database, "Word_ID", [&](WordRow& word) {
        if (const TableDefinition* table = detailTableFor(word.wordType)) {
            word.details = readers.at(table->name).read(word.wordId);
        }
        visit(word);
    });
}

void forEachWordInEditorOrder(const Database& database, const WordVisitor& visit) {
    // Word_ID last gives words that compare equal on the text columns a fixed order.
    visitMasterRows(database, "Russian, English, WordType, Word_ID", visit);
}

} // namespace lexibor::store

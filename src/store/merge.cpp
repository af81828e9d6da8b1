// Merging another list into the open list.

#include "store/bulk_insert.h"
#include "store/list_file.h"
#include "store/schema.h"

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

namespace lexibor::store {
namespace fs = std::filesystem;

namespace {

// The table's columns other than its key, in table order.
std::vector<std::string> dataColumns(const TableDefinition& table) {
    std::vector<std::string> columns;
    for (const Column& column : table.columns) {
        if (column.kind != ColumnKind::AutoKey && column.kind != ColumnKind::Key) {
            columns.emplace_back(column.name);
        }
    }
    return columns;
}

// "SELECT Word_ID, a, b … FROM T ORDER BY Word_ID"
std::string readRowsStatement(const TableDefinition& table) {
    std::string columns = "Word_ID";
    for (const std::string& column : dataColumns(table)) {
        columns += ", " + column;
    }
    return "SELECT " + columns + " FROM " + std::string(table.name) + " ORDER BY Word_ID";
}

// "INSERT INTO T (Word_ID, a, b …) VALUES (?1, ?2, ?3 …)"
std::string writeRowStatement(const TableDefinition& table) {
    std::string columns = "Word_ID";
    std::string parameters = "?1";
    int parameter = 1;
    for (const std::string& column : dataColumns(table)) {
        columns += ", " + column;
        parameters += ", ?" + std::to_string(++parameter);
    }
    return "INSERT INTO " + std::string(table.name) + " (" + columns + ") VALUES (" + parameters +
           ")";
}

// The memory of the other list's words, as it is stored.
constexpr std::string_view readMemory =
    "SELECT Word_ID, Direction, Stability, Difficulty, FirstReview, LastReview, Due FROM Memory "
    "ORDER BY Word_ID";
constexpr std::string_view writeMemory =
    "INSERT INTO Memory (Word_ID, Direction, Stability, Difficulty, FirstReview, LastReview, Due) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
// Answers carry their form label's text across: each list numbers its labels itself. An answer
// that shares its word and second with one of this list is the same answer and is left out.
constexpr std::string_view readAnswers =
    "SELECT a.Word_ID, a.AnsweredAt, a.Kind, a.Direction, l.Label, a.Correct, a.TakenMs "
    "FROM Answer a INNER JOIN FormLabel l ON l.Code = a.Label ORDER BY a.Word_ID";
constexpr std::string_view writeAnswer =
    "INSERT OR IGNORE INTO Answer (Word_ID, AnsweredAt, Kind, Direction, Label, Correct, TakenMs) "
    "VALUES (?1, ?2, ?3, ?4, (SELECT Code FROM FormLabel WHERE Label = ?5), ?6, ?7)";

// One table of the other list read in key order, beside which the merge walks the other list's
// words: each row is copied under the word's new key, column by column, with the values read
// bound as they are. Walking every table once in key order reads each page once, where looking
// every word's rows up reads the index again for each word.
class TableCopier {
  public:
    // `read` selects Word_ID and the values of `write`'s parameters 2…, in order of Word_ID.
    TableCopier(const Database& source, const Database& target, std::string_view read,
                std::string_view write)
        : read_(source.prepare(read)), write_(target.prepare(write)),
          columnCount_(read_.columnCount()) {
        more_ = read_.step();
    }
    TableCopier(const Database& source, const Database& target, const TableDefinition& table)
        : TableCopier(source, target, readRowsStatement(table), writeRowStatement(table)) {
        name_ = table.name;
    }

    // The table's name, when it was made from a table's definition.
    std::string_view name() const { return name_; }
    // The row read last; valid while there is one.
    const Statement& current() const { return read_; }
    bool atRow() const { return more_; }

    // Copies the rows with key `oldKey`, when the table has any, as rows of `newKey`.
    void copy(std::int64_t newKey, std::int64_t oldKey) {
        while (more_ && read_.integer(0) < oldKey) {
            more_ = read_.step();
        }
        while (more_ && read_.integer(0) == oldKey) {
            copyCurrent(newKey);
        }
    }

    // Copies the row read last as a row of `newKey` and moves to the next.
    void copyCurrent(std::int64_t newKey) {
        write_.bind(1, newKey);
        for (int column = 1; column < columnCount_; ++column) {
            write_.bindColumn(column + 1, read_, column);
        }
        write_.run();
        write_.reset();
        more_ = read_.step();
    }

  private:
    std::string_view name_;
    Statement read_;
    Statement write_;
    int columnCount_;
    bool more_ = false;
};

// Word_ID is a 32-bit key: a list whose highest key leaves no room for the merged words is
// refused before anything is written, rather than numbering them past the limit.
void requireRoomForKeys(std::int64_t base, std::int64_t count) {
    constexpr std::int64_t largestKey = 2147483647;
    if (base > largestKey - count) {
        throw StoreError(SQLITE_FULL, "the list's word numbers are used up: its highest word "
                                      "number leaves no room for " +
                                          std::to_string(count) + " more words.");
    }
}

// The tables that follow the other list's words: the word class details, and from lists that
// keep them the memory of the words and the answer history (the form labels the answers name
// are copied first).
std::vector<TableCopier> followingTables(const Database& source, Database& target) {
    std::vector<TableCopier> tables;
    for (const TableDefinition& table : listTables()) {
        if (!table.relation.empty()) {
            tables.emplace_back(source, target, table);
        }
    }
    if (listFormatVersion(source) >= 2) {
        Statement labels = source.prepare("SELECT Label FROM FormLabel");
        Statement add = target.prepare("INSERT OR IGNORE INTO FormLabel (Label) VALUES (?1)");
        while (labels.step()) {
            add.bindColumn(1, labels, 0).run();
            add.reset();
        }
        tables.emplace_back(source, target, readMemory, writeMemory);
        tables.emplace_back(source, target, readAnswers, writeAnswer);
    }
    return tables;
}

} // namespace

int OpenList::merge(const fs::path& other, const Progress& progress) {
    return merge(CheckedListFile(other), progress);
}

int OpenList::merge(CheckedListFile&& other, const Progress& progress) {
    std::error_code error;
    if (fs::equivalent(other.path(), path(), error)) {
        throw StoreError(SQLITE_MISUSE, "A list cannot be merged into itself.");
    }
    Database source = std::move(other).takeConnection();
    // Held exclusively, in one read transaction, so that nothing changes it while it is read.
    source.execute("PRAGMA locking_mode = EXCLUSIVE");
    const Transaction hold(source);
    requireKnownFormat(source);
    const std::int64_t base = std::max<std::int64_t>(
        0, database_.queryInteger("SELECT MAX(Word_ID) FROM Master").value_or(0));
    // The open list's pending changes are kept whatever the merge does.
    requireWritable();
    const Pause pause(*this);
    const std::int64_t count = source.queryInteger("SELECT COUNT(*) FROM Master").value_or(0);
    requireRoomForKeys(base, count);

    if (progress && count > 0) {
        progress(0, static_cast<int>(count));
    }

    int merged = 0;
    BulkInsert bulk(database_, base); // outlives the transaction, so a rollback comes first
    Transaction transaction(database_);
    {
        TableCopier master(source, database_, listTables()[0]);
        std::vector<TableCopier> following = followingTables(source, database_);
        for (TableCopier& table : following) {
            if (table.name().empty()) {
                table.copy(0, 0); // answers to questions without a word keep key 0
            }
        }
        while (master.atRow()) {
            const std::int64_t oldKey = master.current().integer(0);
            const std::string wordType = master.current().text(3);
            const std::int64_t newKey = base + merged + 1;
            master.copyCurrent(newKey);
            for (TableCopier& table : following) {
                if (table.name().empty() || table.name() == wordType) {
                    table.copy(newKey, oldKey);
                }
            }
            bulk.wordAdded();
            ++merged;
            if (progress) {
                progress(merged, static_cast<int>(count));
            }
        }
    }
    bulk.finish();
    transaction.commit();
    return merged;
}

} // namespace lexibor::store

// Merging another list into the open list.

#include "store/file_access.h"
#include "store/list_file.h"
#include "store/schema.h"
#include "text/letters.h"

#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>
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

// "SELECT a, b … FROM other.T WHERE Word_ID = ?1"
std::string readRowStatement(const TableDefinition& table) {
    std::string columns;
    for (const std::string& column : dataColumns(table)) {
        columns += (columns.empty() ? "" : ", ") + column;
    }
    return "SELECT " + columns + " FROM other." + std::string(table.name) + " WHERE Word_ID = ?1";
}

// "INSERT INTO main.T (Word_ID, a, b …) VALUES (?1, ?2, ?3 …)"
std::string writeRowStatement(const TableDefinition& table) {
    std::string columns = "Word_ID";
    std::string parameters = "?1";
    int parameter = 1;
    for (const std::string& column : dataColumns(table)) {
        columns += ", " + column;
        parameters += ", ?" + std::to_string(++parameter);
    }
    return "INSERT INTO main." + std::string(table.name) + " (" + columns + ") VALUES (" +
           parameters + ")";
}

// Copies one word's row of a table from the other list under its new key, column by column of
// the same name, by reading the row and inserting the values read. One INSERT … SELECT per word
// would make the engine keep a statement journal for every word, and on an encrypted list every
// page that journal takes is encrypted once more: reading and inserting apart stores the very
// same values several times faster.
class RowCopier {
  public:
    RowCopier(const Database& database, const TableDefinition& table)
        : read_(database.prepare(readRowStatement(table))),
          write_(database.prepare(writeRowStatement(table))),
          columnCount_(static_cast<int>(dataColumns(table).size())) {}

    // Copies the row with key `oldKey`, when the other list has one, as the row `newKey`.
    void copy(std::int64_t newKey, std::int64_t oldKey) {
        read_.bind(1, oldKey);
        if (read_.step()) {
            write_.bind(1, newKey);
            for (int column = 0; column < columnCount_; ++column) {
                write_.bindColumn(column + 2, read_, column);
            }
            write_.run();
            write_.reset();
        }
        read_.reset();
    }

  private:
    Statement read_;
    Statement write_;
    int columnCount_;
};

// Attaches the other list for the duration of the merge and puts the open list back into its
// pending transaction afterwards, whatever happened.
class AttachedList {
  public:
    AttachedList(Database& database, const fs::path& path) : database_(database) {
        Statement attach = database_.prepare("ATTACH DATABASE ?1 AS other KEY ?2");
        attach.bind(1, path.string()).bind(2, kListKey).run();
    }
    AttachedList(const AttachedList&) = delete;
    AttachedList& operator=(const AttachedList&) = delete;
    ~AttachedList() {
        try {
            database_.execute("DETACH DATABASE other");
        } catch (const StoreError&) {
            // The connection stays usable; the attachment ends when the list closes.
        }
        try {
            database_.execute("BEGIN");
        } catch (const StoreError&) {
            // Already inside a transaction: nothing to begin.
        }
    }

  private:
    Database& database_;
};

// One reusable copier per word class with a detail table.
std::map<std::string, RowCopier, std::less<>> detailCopiers(const Database& database) {
    std::map<std::string, RowCopier, std::less<>> copiers;
    for (const TableDefinition& table : listTables()) {
        if (!table.relation.empty()) {
            copiers.emplace(std::string(table.name), RowCopier(database, table));
        }
    }
    return copiers;
}

void requireAttachedList(const Database& database, const fs::path& path) {
    Statement version = database.prepare("SELECT Version FROM other.Settings");
    if (!version.step() || !text::equalsIgnoringCase(version.text(0), kVersionMarker)) {
        throw StoreError(SQLITE_NOTADB, path.string() + " is not a vocabulary list.");
    }
    requireKnownFormat(database, "other");
}

// The other list's keys and the keys its words were merged under, for the rows that follow them.
class MergedKeys {
  public:
    explicit MergedKeys(Database& database) : database_(database) {
        database_.execute("CREATE TEMP TABLE MergedKey (Old INTEGER PRIMARY KEY, New INTEGER)");
        insert_.emplace(database_.prepare("INSERT INTO temp.MergedKey (Old, New) VALUES (?1, ?2)"));
    }
    MergedKeys(const MergedKeys&) = delete;
    MergedKeys& operator=(const MergedKeys&) = delete;
    ~MergedKeys() {
        insert_.reset();
        try {
            database_.execute("DROP TABLE temp.MergedKey");
        } catch (const StoreError&) {
            // The temporary table goes when the list closes.
        }
    }

    void add(std::int64_t oldKey, std::int64_t newKey) {
        insert_->bind(1, oldKey).bind(2, newKey).run();
        insert_->reset();
    }

    // Copies the other list's memory of its words and its answer history under the new keys.
    // Answers without a word keep key 0; one that shares its second with an answer of this list
    // without a word is left out, as the same answer.
    void carryMemory() {
        if (listFormatVersion(database_, "other") < 2) {
            return; // written before lists kept answers and memory
        }
        database_.execute(
            "INSERT INTO main.Memory (Word_ID, Direction, Stability, Difficulty, FirstReview, "
            "LastReview, Due) SELECT k.New, m.Direction, m.Stability, m.Difficulty, "
            "m.FirstReview, m.LastReview, m.Due FROM other.Memory m INNER JOIN temp.MergedKey k "
            "ON k.Old = m.Word_ID");
        database_.execute(
            "INSERT OR IGNORE INTO main.FormLabel (Label) SELECT Label FROM other.FormLabel");
        database_.execute(
            "INSERT OR IGNORE INTO main.Answer (Word_ID, AnsweredAt, Kind, Direction, Label, "
            "Correct, TakenMs) SELECT COALESCE(k.New, 0), a.AnsweredAt, a.Kind, a.Direction, "
            "mine.Code, a.Correct, a.TakenMs FROM other.Answer a "
            "INNER JOIN other.FormLabel theirs ON theirs.Code = a.Label "
            "INNER JOIN main.FormLabel mine ON mine.Label = theirs.Label "
            "LEFT JOIN temp.MergedKey k ON k.Old = a.Word_ID "
            "WHERE a.Word_ID = 0 OR k.New IS NOT NULL");
    }

  private:
    Database& database_;
    std::optional<Statement> insert_;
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

} // namespace

int OpenList::merge(const fs::path& other, const Progress& progress) {
    std::error_code error;
    if (fs::equivalent(other, path(), error)) {
        throw StoreError(SQLITE_MISUSE, "A list cannot be merged into itself.");
    }
    // Checked before attaching: attaching a missing file would create it.
    switch (checkListFile(other)) {
    case FileCheck::Valid:
        break;
    case FileCheck::InUse:
        throw StoreError(SQLITE_BUSY, other.string() + " is in use by another program.");
    case FileCheck::Unreadable:
        throw StoreError(SQLITE_PERM, other.string() + " cannot be opened: " +
                                          readProblem(other).value_or("") + ".");
    case FileCheck::NotAList:
        throw StoreError(SQLITE_NOTADB, other.string() + " is not a vocabulary list.");
    }
    const std::int64_t base = std::max<std::int64_t>(
        0, database_.queryInteger("SELECT MAX(Word_ID) FROM Master").value_or(0));
    save(); // the open list's pending changes are kept whatever the merge does
    database_.execute("COMMIT");

    AttachedList attached(database_, other);
    requireAttachedList(database_, other);

    const std::int64_t count =
        database_.queryInteger("SELECT COUNT(*) FROM other.Master").value_or(0);
    requireRoomForKeys(base, count);
    if (progress && count > 0) {
        progress(0, static_cast<int>(count));
    }

    int merged = 0;
    TransactionGuard transaction(database_);
    {
        MergedKeys keys(database_);
        Statement words =
            database_.prepare("SELECT Word_ID, WordType FROM other.Master ORDER BY Word_ID");
        RowCopier master(database_, listTables()[0]);
        auto details = detailCopiers(database_);
        while (words.step()) {
            const std::int64_t oldKey = words.integer(0);
            const std::int64_t newKey = base + merged + 1;
            master.copy(newKey, oldKey);
            keys.add(oldKey, newKey);
            if (const auto detail = details.find(words.text(1)); detail != details.end()) {
                detail->second.copy(newKey, oldKey);
            }
            ++merged;
            if (progress) {
                progress(merged, static_cast<int>(count));
            }
        }
        keys.carryMemory();
    }
    transaction.commit();
    return merged;
}

} // namespace lexibor::store

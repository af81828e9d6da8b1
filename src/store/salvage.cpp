#include "store/salvage.h"

#include "store/schema.h"
#include "text/letters.h"

#include <sqlite3.h>

#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lexibor::store {
namespace {

constexpr std::int64_t kLargestRowId = std::numeric_limits<std::int64_t>::max();

struct TableToCopy {
    std::string name;
    std::string createStatement; // empty for the tables every list is built with
    std::vector<std::string> indexStatements;
};

bool isListTable(std::string_view name) {
    for (const TableDefinition& table : listTables()) {
        if (text::equalsIgnoringCase(table.name, name)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> indexStatementsOf(const Database& source, const std::string& table) {
    std::vector<std::string> statements;
    Statement indexes = source.prepare("SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                                       "tbl_name = ?1 AND sql IS NOT NULL");
    indexes.bind(1, table);
    while (indexes.step()) {
        statements.push_back(indexes.text(0));
    }
    return statements;
}

// The source's tables, the list's own first in build order, then any others with their
// definitions; the engine's own tables are handled apart.
std::vector<TableToCopy> tablesToCopy(const Database& source) {
    std::vector<TableToCopy> tables;
    for (const TableDefinition& table : listTables()) {
        tables.push_back({std::string(table.name), {}, {}});
    }
    Statement others = source.prepare("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                      "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    while (others.step()) {
        if (!isListTable(others.text(0))) {
            tables.push_back(
                {others.text(0), others.text(1), indexStatementsOf(source, others.text(0))});
        }
    }
    return tables;
}

bool hasTable(const Database& database, std::string_view name) {
    Statement table = database.prepare(
        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    return table.bind(1, name).step();
}

bool hasRowIds(const Database& database, std::string_view name) {
    Statement table = database.prepare("SELECT sql FROM sqlite_master WHERE name = ?1");
    return !table.bind(1, name).step() || table.text(0).find("WITHOUT ROWID") == std::string::npos;
}

std::string quotedName(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// Copies one table's readable rows, by ascending row id. A read that fails (a damaged page)
// ends a run; the next run starts at the first row id that reads again.
class RowIdSalvage {
  public:
    RowIdSalvage(const Database& source, Database& target, const std::string& table)
        : read_(source.prepare("SELECT rowid, * FROM main." + quotedName(table) +
                               " NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid")),
          probe_(source.prepare("SELECT rowid FROM main." + quotedName(table) +
                                " NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid LIMIT 1")),
          write_(target.prepare(insertStatement(table, read_))) {}

    void copyAll() {
        std::optional<std::int64_t> from = std::numeric_limits<std::int64_t>::min();
        while (from) {
            from = copyRun(*from);
        }
    }

  private:
    // "INSERT OR REPLACE INTO T (rowid, a, b …) VALUES (?1, ?2, ?3 …)": the row keeps its
    // row id, so a fresh list's own Settings row is replaced by the salvaged one.
    static std::string insertStatement(const std::string& table, const Statement& read) {
        std::string columns = "rowid";
        std::string parameters = "?1";
        for (int i = 1; i < read.columnCount(); ++i) {
            columns += ", " + quotedName(read.columnName(i));
            parameters += ", ?" + std::to_string(i + 1);
        }
        return "INSERT OR REPLACE INTO main." + quotedName(table) + " (" + columns + ") VALUES (" +
               parameters + ")";
    }

    // Copies rows from row id `from` on until the end (nullopt) or a failed read, after which
    // it returns where reading can go on.
    std::optional<std::int64_t> copyRun(std::int64_t from) {
        read_.reset();
        read_.bind(1, from);
        std::optional<std::int64_t> last;
        try {
            while (read_.step()) {
                last = read_.integer(0);
                copyRow();
            }
            return std::nullopt;
        } catch (const StoreError&) {
            if (last == kLargestRowId) {
                return std::nullopt;
            }
            return nextReadable(last ? *last + 1 : from);
        }
    }

    void copyRow() {
        write_.reset();
        for (int column = 0; column < read_.columnCount(); ++column) {
            write_.bindColumn(column + 1, read_, column);
        }
        try {
            write_.run();
        } catch (const StoreError&) {
            // A row damaged into values the list refuses is lost like an unreadable one.
        }
    }

    bool readsFrom(std::int64_t from) {
        probe_.reset();
        probe_.bind(1, from);
        try {
            probe_.step();
            return true;
        } catch (const StoreError&) {
            return false;
        }
    }

    // The first row id after `failing` (where reading fails) from which reading works again:
    // steps forward in doubling strides until a read works, then closes in on the first one
    // that does by halving the gap.
    std::optional<std::int64_t> nextReadable(std::int64_t failing) {
        std::int64_t stride = 1;
        std::int64_t working = 0;
        while (true) {
            if (failing > kLargestRowId - stride) {
                return std::nullopt; // nothing after the damage reads
            }
            working = failing + stride;
            if (readsFrom(working)) {
                break;
            }
            failing = working;
            stride = stride > kLargestRowId / 2 ? kLargestRowId : stride * 2;
        }
        while (working - failing > 1) {
            const std::int64_t middle = failing + (working - failing) / 2;
            (readsFrom(middle) ? working : failing) = middle;
        }
        return working;
    }

    Statement read_;
    Statement probe_;
    Statement write_;
};

// Copies the rows of a table without row ids in key order until the end or a damaged page;
// these tables hold quiz history, never words.
void copyInKeyOrder(const Database& source, Database& target, const std::string& table) {
    Statement read = source.prepare("SELECT * FROM main." + quotedName(table));
    std::string parameters = "?1";
    for (int i = 2; i <= read.columnCount(); ++i) {
        parameters += ", ?" + std::to_string(i);
    }
    Statement write = target.prepare("INSERT OR REPLACE INTO main." + quotedName(table) +
                                     " VALUES (" + parameters + ")");
    while (read.step()) {
        write.reset();
        for (int column = 0; column < read.columnCount(); ++column) {
            write.bindColumn(column + 1, read, column);
        }
        write.run();
    }
}

// Every key of a Master row that some readable part of the list still names: the indexes over
// Master and the detail tables' rows. Parts that cannot be read add nothing.
std::set<std::int64_t> knownWordKeys(const Database& source) {
    std::set<std::int64_t> keys;
    const std::vector<std::string> queries = {
        "SELECT Word_ID FROM Master INDEXED BY MasterByRussian ORDER BY Russian",
        "SELECT Word_ID FROM Master INDEXED BY MasterByEnglish ORDER BY English",
        "SELECT Word_ID FROM Master INDEXED BY MasterByWordType ORDER BY WordType",
        "SELECT Word_ID FROM Noun",
        "SELECT Word_ID FROM Adjective",
        "SELECT Word_ID FROM Verb",
        "SELECT Word_ID FROM Preposition"};
    for (const std::string& query : queries) {
        try {
            Statement rows = source.prepare(query);
            while (rows.step()) {
                keys.insert(rows.integer(0));
            }
        } catch (const StoreError&) {
            // This part is damaged or missing; the others still count.
        }
    }
    return keys;
}

std::set<std::int64_t> wordKeys(const Database& database) {
    std::set<std::int64_t> keys;
    Statement rows = database.prepare("SELECT Word_ID FROM Master");
    while (rows.step()) {
        keys.insert(rows.integer(0));
    }
    return keys;
}

// Drops the rows of every table that refers to a word which was lost.
void dropRowsOfLostWords(Database& target) {
    std::vector<std::pair<std::string, std::string>> references; // table, column
    Statement tables = target.prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    while (tables.step()) {
        Statement keys =
            target.prepare("PRAGMA foreign_key_list(" + quotedName(tables.text(0)) + ")");
        while (keys.step()) {
            if (text::equalsIgnoringCase(keys.text(2), "Master")) {
                references.emplace_back(tables.text(0), keys.text(3));
            }
        }
    }
    for (const auto& [table, column] : references) {
        target.execute("DELETE FROM " + quotedName(table) + " WHERE " + quotedName(column) +
                       " NOT IN (SELECT Word_ID FROM Master)");
    }
}

// The key counter, so that keys of deleted words are not given out again.
void carryKeyCounter(const Database& source, Database& target) {
    try {
        Statement counters = source.prepare("SELECT name, seq FROM sqlite_sequence");
        Statement raise =
            target.prepare("UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1");
        Statement add = target.prepare("INSERT INTO sqlite_sequence (name, seq) SELECT ?1, ?2 "
                                       "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence "
                                       "WHERE name = ?1)");
        while (counters.step()) {
            for (Statement* statement : {&raise, &add}) {
                statement->reset();
                statement->bindColumn(1, counters, 0).bindColumn(2, counters, 1).run();
            }
        }
    } catch (const StoreError&) {
        // The counter is damaged: the engine counts on from the highest key instead.
    }
}

} // namespace

bool holdsEveryRowOf(const Database& source, const Database& copy) {
    Statement tables = source.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                      "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    while (tables.step()) {
        const std::string count = "SELECT COUNT(*) FROM main." + quotedName(tables.text(0));
        if (!hasTable(copy, tables.text(0)) ||
            copy.queryInteger(count) != source.queryInteger(count)) {
            return false;
        }
    }
    return true;
}

RepairReport salvageRows(const Database& source, Database& target, const Progress& progress) {
    const std::vector<TableToCopy> tables = tablesToCopy(source);
    const int count = static_cast<int>(tables.size());
    for (int done = 0; done < count; ++done) {
        const TableToCopy& table = tables[static_cast<std::size_t>(done)];
        if (!table.createStatement.empty() && !hasTable(target, table.name)) {
            target.execute(table.createStatement);
            for (const std::string& index : table.indexStatements) {
                target.execute(index);
            }
        }
        try {
            if (hasRowIds(source, table.name)) {
                RowIdSalvage(source, target, table.name).copyAll();
            } else {
                copyInKeyOrder(source, target, table.name);
            }
        } catch (const StoreError&) {
            // The table's definition or first page is beyond reading: none of its rows are.
        }
        if (progress) {
            progress(done + 1, count);
        }
    }
    dropRowsOfLostWords(target);
    carryKeyCounter(source, target);

    const std::set<std::int64_t> recovered = wordKeys(target);
    std::int64_t lost = 0;
    for (const std::int64_t key : knownWordKeys(source)) {
        lost += recovered.contains(key) ? 0 : 1;
    }
    return {static_cast<std::int64_t>(recovered.size()), lost};
}

} // namespace lexibor::store

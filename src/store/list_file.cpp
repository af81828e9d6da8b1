#include "store/list_file.h"

#include "store/backups.h"
#include "store/connection_setup.h"
#include "store/file_access.h"
#include "store/salvage.h"
#include "store/schema.h"
#include "store/work_file.h"
#include "text/letters.h"

#include <sqlite3.h>

#include <string>
#include <system_error>

namespace lexibor::store {
namespace fs = std::filesystem;

namespace {

bool hasVersionMarker(const Database& database, std::string_view schema = "main") {
    Statement query =
        database.prepare("SELECT Version AS Vok FROM " + std::string(schema) + ".Settings");
    return query.step() && text::equalsIgnoringCase(query.text(0), kVersionMarker);
}

bool tableExists(const Database& database, std::string_view name,
                 std::string_view schema = "main") {
    Statement exists = database.prepare("SELECT 1 FROM " + std::string(schema) +
                                        ".sqlite_master WHERE type = 'table' AND name = ?1 "
                                        "COLLATE NOCASE");
    return exists.bind(1, name).step();
}

bool holdsEveryTable(const Database& database) {
    for (const TableDefinition& table : listTables()) {
        if (!tableExists(database, table.name)) {
            return false;
        }
    }
    return true;
}

// Lists never hold triggers or views: a file that does was made by someone else, and its
// triggers would run inside our own writes.
bool holdsNothingThatRuns(const Database& database) {
    return !database.prepare("SELECT 1 FROM sqlite_master WHERE type IN ('trigger', 'view')")
                .step();
}

bool isList(const Database& database) {
    return hasVersionMarker(database) && holdsEveryTable(database) &&
           holdsNothingThatRuns(database);
}

// Whether the version marker reads as a list's; nullopt when the page that holds it is damaged.
// A file the key does not open fails in the same way, but then so does every later read.
std::optional<bool> readVersionMarker(const Database& database) {
    try {
        return hasVersionMarker(database);
    } catch (const StoreError& error) {
        const int code = error.code() & 0xFF;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
            return std::nullopt;
        }
        throw;
    }
}

void requireList(const Database& database) {
    if (!isList(database)) {
        throw StoreError(SQLITE_NOTADB, database.path().string() + " is not a vocabulary list.");
    }
}

Database openKeyed(const fs::path& path, Database::Mode mode) {
    Database database(path, mode, kListKey);
    registerListFunctions(database.handle());
    return database;
}

// Opens an existing list so that files attached to it may be created (the engine gives attached
// files the main file's open mode), and confirms it is a list before anything can write to it.
Database openExistingList(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        throw StoreError(SQLITE_CANTOPEN, path.string() + " does not exist.");
    }
    Database database = openKeyed(path, Database::Mode::Create);
    requireList(database);
    return database;
}

// Stamps the header fields a copy does not carry over: the list mark and the collator version.
void stampHeader(Database& database, std::string_view schema) {
    const std::string prefix = "PRAGMA " + std::string(schema) + ".";
    database.execute(prefix + "application_id = " + std::to_string(kApplicationId));
    database.execute(prefix + "user_version = " + std::to_string(collatorVersion()));
}

// Indexes over Russian text are ordered by the collator; another ICU may order differently.
void reindexIfCollatorChanged(Database& database) {
    if (database.queryInteger("PRAGMA user_version").value_or(0) != collatorVersion()) {
        database.execute("REINDEX RUSSIAN");
        stampHeader(database, "main");
    }
}

void upgradeFormat(Database& database) {
    for (const std::string& statement :
         upgradeStatements(static_cast<int>(listFormatVersion(database)))) {
        database.execute(statement);
    }
}

void dropScratchTables(Database& database) {
    for (const std::string_view table : scratchTables()) {
        if (tableExists(database, table)) {
            database.execute("DROP TABLE " + std::string(table));
        }
    }
}

// Runs `write(workPath)` and moves the result over `target`; the work file never survives.
template <typename Writer> void replaceWith(const fs::path& target, Writer&& write) {
    WorkFile work(target);
    write(work.path());
    work.moveInto(target);
}

void exportInto(Database& source, const fs::path& target) {
    Statement attach = source.prepare("ATTACH DATABASE ?1 AS target KEY ?2");
    attach.bind(1, target.string()).bind(2, kListKey).run();
    try {
        source.execute("SELECT sqlcipher_export('target')");
        stampHeader(source, "target");
    } catch (...) {
        source.execute("DETACH DATABASE target");
        throw;
    }
    source.execute("DETACH DATABASE target");
}

enum class Completeness { EveryRow, WhatCanBeRead };

// Builds a fresh list at `work` from the rows of `source`, with every index built anew. A copy
// that must hold every row is refused when any row could not be read.
RepairReport writeFreshCopy(const Database& source, const fs::path& work, const Progress& progress,
                            Completeness completeness) {
    Database copy = openKeyed(work, Database::Mode::Create);
    Transaction transaction(copy);
    for (const std::string& statement : buildStatements()) {
        copy.execute(statement);
    }
    const RepairReport report = salvageRows(source, copy, progress);
    if (completeness == Completeness::EveryRow && !holdsEveryRowOf(source, copy)) {
        throw StoreError(SQLITE_CORRUPT,
                         "cannot copy " + source.path().string() + ": some rows cannot be read.");
    }
    stampHeader(copy, "main");
    transaction.commit();
    requireList(copy);
    return report;
}
} // namespace

NewerListError::NewerListError(const fs::path& path, std::int64_t version)
    : StoreError(SQLITE_CANTOPEN,
                 path.string() + " was written by a newer version of Lexibor (list format " +
                     std::to_string(version) + "; this version knows formats up to " +
                     std::to_string(kSchemaVersion) + ") and is left as it is.") {}

std::int64_t listFormatVersion(const Database& database, std::string_view schema) {
    if (!tableExists(database, "SchemaVersion", schema)) {
        return 1;
    }
    return database
        .queryInteger("SELECT MAX(Version) FROM " + std::string(schema) + ".SchemaVersion")
        .value_or(1);
}

void requireKnownFormat(const Database& database, std::string_view schema) {
    if (const std::int64_t version = listFormatVersion(database, schema);
        version > kSchemaVersion) {
        Statement file = database.prepare("PRAGMA database_list");
        fs::path path = database.path();
        while (file.step()) {
            if (file.text(1) == schema) {
                path = file.text(2);
            }
        }
        throw NewerListError(path, version);
    }
}

FileCheck classifyOpenError(const StoreError& error) {
    return (error.code() & 0xFF) == SQLITE_BUSY || (error.code() & 0xFF) == SQLITE_LOCKED
               ? FileCheck::InUse
               : FileCheck::NotAList;
}

CheckedListFile::CheckedListFile(const fs::path& path)
    : path_(path), refusal_(SQLITE_NOTADB, path.string() + " is not a vocabulary list.") {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return;
    }
    if (const auto problem = readProblem(path)) {
        verdict_ = FileCheck::Unreadable;
        refusal_ = StoreError(SQLITE_PERM, path.string() + " cannot be opened: " + *problem + ".");
        return;
    }
    try {
        Database database = openKeyed(path, Database::Mode::ReadWrite);
        const std::optional<bool> marked = readVersionMarker(database);
        if (marked.value_or(true) && holdsEveryTable(database) && holdsNothingThatRuns(database)) {
            verdict_ = marked ? FileCheck::Valid : FileCheck::NotAList;
            connection_.emplace(std::move(database));
        }
    } catch (const StoreError& failure) {
        verdict_ = classifyOpenError(failure);
        if (verdict_ == FileCheck::InUse) {
            refusal_ = StoreError(failure.code(), path.string() + " is in use by another program.");
        }
    }
}

Database CheckedListFile::takeConnection() && {
    if (verdict_ != FileCheck::Valid) {
        throw refusal_;
    }
    Database database = std::move(*connection_);
    connection_.reset();
    return database;
}

FileCheck checkListFile(const fs::path& path) {
    return CheckedListFile(path).verdict();
}

void buildNewList(const fs::path& path, const Progress& progress) {
    constexpr int maximum = 34;
    constexpr int advances = 33;
    const std::vector<std::string> statements = buildStatements();
    if (progress) {
        progress(0, maximum);
    }
    replaceWith(path, [&](const fs::path& work) {
        Database database = openKeyed(work, Database::Mode::Create);
        Transaction transaction(database);
        for (std::size_t i = 0; i < statements.size(); ++i) {
            database.execute(statements[i]);
            if (progress) {
                progress(static_cast<int>(advances * (i + 1) / statements.size()), maximum);
            }
        }
        stampHeader(database, "main");
        transaction.commit();
    });
}

void compactList(const fs::path& source, const fs::path& target) {
    Database database = openExistingList(source);
    replaceWith(target, [&](const fs::path& work) { exportInto(database, work); });
}

namespace {

// Rebuilds the list at `path`, read through `source`, as a fresh copy moved into its place.
RepairReport repairThrough(Database source, const fs::path& path, const Progress& progress) {
    // The first read takes a lock that is held until the repaired copy has replaced the file,
    // so nobody writes to it meanwhile. No transaction stays open: after a damaged page the
    // engine refuses every read until the statement that met it ends.
    source.execute("PRAGMA locking_mode = EXCLUSIVE");
    const std::optional<bool> marked = readVersionMarker(source);
    if (marked ? !*marked : !holdsEveryTable(source)) {
        throw StoreError(SQLITE_NOTADB, path.string() + " is not a vocabulary list.");
    }
    requireKnownFormat(source);
    RepairReport report;
    replaceWith(path, [&](const fs::path& work) {
        report = writeFreshCopy(source, work, progress, Completeness::WhatCanBeRead);
    });
    return report;
}

} // namespace

RepairReport repairList(const fs::path& path, const Progress& progress) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        throw StoreError(SQLITE_CANTOPEN, path.string() + " does not exist.");
    }
    return repairThrough(openKeyed(path, Database::Mode::ReadWrite), path, progress);
}

RepairReport repairList(CheckedListFile&& checked, const Progress& progress) {
    if (!checked.connection_) {
        return repairList(checked.path(), progress); // damage the check refused, read anew
    }
    const fs::path path = checked.path();
    Database source = std::move(*checked.connection_);
    checked.connection_.reset();
    return repairThrough(std::move(source), path, progress);
}

OpenList::OpenList(const fs::path& path, std::optional<BackupPlan> backups)
    : OpenList(openKeyed(path, Database::Mode::ReadWrite), std::move(backups)) {}

OpenList::OpenList(CheckedListFile&& checked, std::optional<BackupPlan> backups)
    : OpenList(std::move(checked).takeConnection(), std::move(backups)) {}

OpenList::OpenList(Database database, std::optional<BackupPlan> backups)
    : database_(std::move(database)) {
    database_.execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA foreign_keys = ON");
    // Before any write lock: a file that is not a list, or one of a newer format, stays untouched.
    requireList(database_);
    requireKnownFormat(database_);
    if (database_.readOnly()) {
        readOnlyReason_ = writeProblem(path()).value_or("the file is read-only");
    } else if (const auto problem = writeProblem(path())) {
        readOnlyReason_ = *problem;
    } else {
        prepareForWriting();
        removeStaleWorkFiles(folderOf(path()));
    }
    if (!writable()) {
        database_.execute("PRAGMA query_only = 1");
    } else if (backups) {
        // Until the backup is taken the file must hold only what was saved: the engine may not
        // write pending changes into it early to free memory.
        backups_ = std::move(backups);
        database_.execute("PRAGMA cache_spill = OFF");
    }
    beginPending();
}

// Takes the write lock, which the exclusive locking mode then keeps until the list closes, and
// writes the header's user version back unchanged, which creates the journal: the engine keeps
// it open from then on, so a folder that turns read-only later cannot stop a save. A list that
// cannot be written after all (a full disk, a refused journal) opens for reading only.
void OpenList::prepareForWriting() {
    try {
        const Transaction probe(database_, Transaction::Lock::Exclusive);
        const std::int64_t version = database_.queryInteger("PRAGMA user_version").value_or(0);
        database_.execute("PRAGMA user_version = " + std::to_string(version));
        // Rolled back as the probe ends: nothing in the file changes.
    } catch (const StoreError& error) {
        if (classifyOpenError(error) == FileCheck::InUse) {
            throw;
        }
        readOnlyReason_ = error.what();
        return;
    }
    Transaction tidying(database_, Transaction::Lock::Exclusive);
    reindexIfCollatorChanged(database_);
    dropScratchTables(database_);
    upgradeFormat(database_);
    tidying.commit();
}

void OpenList::backUpOnce() {
    if (!backups_) {
        return;
    }
    const BackupPlan plan = *std::exchange(backups_, std::nullopt);
    try {
        backUpList(path(), plan, std::chrono::system_clock::now());
    } catch (const StoreError& error) {
        backupProblem_ = error.what();
    }
    database_.execute("PRAGMA cache_spill = ON");
}

// The copy reads through this connection, so it sees the pending transaction's rows.
void OpenList::copyTo(const fs::path& target, const Progress& progress) const {
    replaceWith(target, [&](const fs::path& work) {
        writeFreshCopy(database_, work, progress, Completeness::EveryRow);
    });
}

bool OpenList::restartIfUndone() {
    if (database_.inTransaction()) {
        return false;
    }
    undoSteps_.forget();
    beginPending();
    return true;
}

void OpenList::requireWritable() const {
    if (!writable()) {
        throw StoreError(SQLITE_READONLY, readOnlyReason_);
    }
}

void OpenList::commitPending() {
    if (writable()) {
        backUpOnce();
    }
    if (database_.inTransaction()) {
        try {
            database_.execute("COMMIT");
        } catch (const StoreError& error) {
            // A busy list keeps its transaction; an I/O error or a full disk makes the engine
            // roll it back. Either way a transaction is pending again afterwards.
            const bool kept = database_.inTransaction();
            if (!kept) {
                undoSteps_.forget();
                beginPending();
            }
            throw SaveError(error, kept);
        }
    }
    // The commit released every savepoint: what was saved can no longer be undone.
    undoSteps_.forget();
}

void OpenList::beginPending() {
    if (!database_.inTransaction()) {
        database_.execute("BEGIN");
    }
}

void OpenList::resumePending() noexcept {
    try {
        beginPending();
    } catch (const StoreError&) {
        // See the declaration: writes land at once until the next save begins again.
    }
}

void OpenList::save() {
    requireWritable();
    commitPending();
    beginPending();
}

OpenList::Pause::Pause(OpenList& list) : list_(list) {
    list_.commitPending();
}

OpenList::Pause::~Pause() {
    list_.resumePending();
}
} // namespace lexibor::store

/*
 * Wraps the SQLCipher C API in three layers. Database opens and keys one connection and hands out
 * Statements prepared on its raw handle. Statement owns one prepared statement: it binds
 * parameters by position, steps through rows and reads columns. Transaction and Savepoint send
 * BEGIN/COMMIT/ROLLBACK and SAVEPOINT/RELEASE text through Database::execute. Any result code
 * other than the one a call expects becomes a StoreError. A Statement holds only the raw handle,
 * not the Database, so it does not keep the connection open.
 */
#include "store/sqlite.h"

#include <sqlite3.h>

#include <utility>

namespace lexibor::store {
namespace {

// Prefers the connection's message for its last error. Without a connection it falls back to the
// generic text for the code, and a null message becomes "database error".
[[noreturn]] void fail(sqlite3* database, int code) {
    const char* message = database ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    throw StoreError(code, message ? message : "database error");
}

// Only for calls that return SQLITE_OK on success; step() reports SQLITE_ROW and SQLITE_DONE, so
// it handles its own codes.
void check(sqlite3* database, int code) {
    if (code != SQLITE_OK) {
        fail(database, code);
    }
}

} // namespace

// Only the first statement in `sql` is compiled, and the rest is ignored. Text holding only
// whitespace or comments compiles with SQLITE_OK but no statement, which is why the second check
// exists.
Statement::Statement(sqlite3* database, std::string_view sql) : database_(database) {
    check(database_, sqlite3_prepare_v2(database_, sql.data(), static_cast<int>(sql.size()),
                                        &statement_, nullptr));
    if (!statement_) {
        throw StoreError(SQLITE_MISUSE, "empty statement");
    }
}

// The source is left with a null statement, so its destructor's finalize does nothing.
Statement::Statement(Statement&& other) noexcept
    : database_(other.database_), statement_(std::exchange(other.statement_, nullptr)) {}

// Finalizes the statement it already holds before taking over the other one, so no prepared
// statement is left without an owner.
Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        database_ = other.database_;
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

// SQLITE_TRANSIENT makes the engine copy the text, so the view only has to live through this call.
Statement& Statement::bind(int index, std::string_view text) {
    check(database_, sqlite3_bind_text(statement_, index, text.data(),
                                       static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bind(int index, std::int64_t number) {
    check(database_, sqlite3_bind_int64(statement_, index, number));
    return *this;
}

Statement& Statement::bind(int index, std::optional<std::int64_t> number) {
    return number ? bind(index, *number) : bindNull(index);
}

Statement& Statement::bindReal(int index, double number) {
    check(database_, sqlite3_bind_double(statement_, index, number));
    return *this;
}

Statement& Statement::bindNull(int index) {
    check(database_, sqlite3_bind_null(statement_, index));
    return *this;
}

Statement& Statement::bindColumn(int index, const Statement& source, int column) {
    check(database_,
          sqlite3_bind_value(statement_, index, sqlite3_column_value(source.statement_, column)));
    return *this;
}

// On any code other than a row or done, such as busy or an error, the statement is reset before
// the throw so it can be run again.
bool Statement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    sqlite3_reset(statement_);
    fail(database_, code);
}

void Statement::run() {
    while (step()) {
    }
}

// Clearing the bindings sets every parameter to NULL, so a rerun that skips a parameter binds NULL
// rather than the old value.
void Statement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(statement_);
}

std::string Statement::columnName(int column) const {
    const char* name = sqlite3_column_name(statement_, column);
    return name ? name : "";
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

// Reads the text before the byte count: fetching the text converts the value to UTF-8 first, so
// the count then matches it. The explicit size keeps any embedded zero bytes.
std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(statement_, column);
}

Database::Database(const std::filesystem::path& path, Mode mode, std::string_view key)
    : path_(path) {
    // ReadOnly opens for reading only; ReadWrite and Create both open for writing, and Create also
    // allows creating the file. NOMUTEX means the engine does not lock this connection, so only
    // one thread may use it at a time.
    int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                SQLITE_OPEN_NOMUTEX;
    if (mode == Mode::Create) {
        flags |= SQLITE_OPEN_CREATE;
    }
    const int code = sqlite3_open_v2(path.c_str(), &handle_, flags, nullptr);
    if (code != SQLITE_OK) {
        // The engine can return a handle even when opening fails. The message belongs to that
        // handle, so it is copied before close() frees it.
        const std::string message = handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(code);
        close();
        throw StoreError(code, message);
    }
    // Extended codes let StoreError::code() carry the detailed result rather than only the primary
    // one.
    sqlite3_extended_result_codes(handle_, 1);
    // The key is set before any statement touches the file. Its length is passed explicitly, so
    // the key needs no terminating zero.
    if (const int keyed = sqlite3_key(handle_, key.data(), static_cast<int>(key.size()));
        keyed != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(handle_);
        close();
        throw StoreError(keyed, message);
    }
}

Database::Database(Database&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

Database::~Database() {
    close();
}

void Database::close() noexcept {
    if (handle_) {
        // The handle is nulled afterwards, so a second close() or the destructor does nothing.
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
    }
}

void Database::execute(std::string_view sql) {
    // The copy supplies the terminating zero that sqlite3_exec needs. sqlite3_exec runs every
    // statement separated by semicolons, in order.
    const std::string text(sql);
    char* error = nullptr;
    const int code = sqlite3_exec(handle_, text.c_str(), nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(code);
        // The engine allocates the error text, and it is freed only after it has been copied into
        // `message`.
        sqlite3_free(error);
        throw StoreError(code, message);
    }
}

Statement Database::prepare(std::string_view sql) const {
    return Statement(handle_, sql);
}

std::optional<std::int64_t> Database::queryInteger(std::string_view sql) const {
    Statement statement(handle_, sql);
    // A NULL in the first column is treated the same as having no row.
    if (!statement.step() || statement.isNull(0)) {
        return std::nullopt;
    }
    return statement.integer(0);
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(handle_);
}

int Database::changes() const {
    return sqlite3_changes(handle_);
}

std::int64_t Database::totalChanges() const {
    return sqlite3_total_changes(handle_);
}

bool Database::inTransaction() const {
    // Autocommit is off only while a BEGIN or an outermost SAVEPOINT is open.
    return sqlite3_get_autocommit(handle_) == 0;
}

bool Database::readOnly() const {
    // Yields 1 for read-only, 0 for writable and -1 when "main" is not a database of this
    // connection; -1 reads as false.
    return sqlite3_db_readonly(handle_, "main") == 1;
}

Transaction::Transaction(Database& database, Lock lock) : database_(database) {
    database_.execute(lock == Lock::Exclusive ? "BEGIN EXCLUSIVE" : "BEGIN");
}

Transaction::~Transaction() {
    // The engine can end a transaction on its own after some errors, so ROLLBACK is sent only
    // while one is still open.
    if (!done_ && database_.inTransaction()) {
        try {
            database_.execute("ROLLBACK");
        } catch (const StoreError&) {
            // The engine already rolled back on its own; nothing is pending.
        }
    }
}

void Transaction::commit() {
    database_.execute("COMMIT");
    // Set only after COMMIT succeeds. A failed COMMIT leaves the transaction open, and the
    // destructor then rolls it back.
    done_ = true;
}

// Savepoints nest by name: the innermost one of a name is the one released or rolled back to.
Savepoint::Savepoint(Database& database) : database_(database) {
    // Every Savepoint uses the same name; nesting still works because each release or rollback
    // acts on the innermost mark with that name.
    database_.execute("SAVEPOINT work");
}

Savepoint::~Savepoint() {
    if (!done_) {
        try {
            // ROLLBACK TO undoes the work but keeps the mark open, so RELEASE follows to remove
            // it. Any outer transaction goes on.
            database_.execute("ROLLBACK TO work; RELEASE work");
        } catch (const StoreError&) {
            // The engine already rolled back the whole transaction on its own.
        }
    }
}

void Savepoint::release() {
    database_.execute("RELEASE work");
    done_ = true;
}

} // namespace lexibor::store

#pragma once

// A small RAII layer over the SQLCipher C API: one Database per connection, Statements that bind
// parameters by position, a Transaction that rolls back unless committed, and a Savepoint that
// undoes its own work unless released.
// Every failure becomes a StoreError carrying the engine's message.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace lexibor::store {

class StoreError : public std::runtime_error {
  public:
    StoreError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

class Statement {
  public:
    Statement(sqlite3* database, std::string_view sql);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Parameters are numbered from 1, as in the engine.
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, std::int64_t number);
    Statement& bind(int index, std::optional<std::int64_t> number);
    Statement& bindReal(int index, double number);
    Statement& bindNull(int index);
    // Binds the value in a column of another statement's current row as it is: null, number or
    // text, with its type kept.
    Statement& bindColumn(int index, const Statement& source, int column);

    // Runs one step; true while a row is available.
    bool step();
    // Runs to completion, ignoring any rows.
    void run();
    // Makes the statement ready to run again, keeping nothing bound.
    void reset();

    int columnCount() const;
    std::string columnName(int column) const;
    bool isNull(int column) const;
    // A null column reads as empty text or zero.
    std::string text(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;

  private:
    sqlite3* database_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

class Database {
  public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    // Opens (or with Mode::Create creates) the file keyed with `key`. Nothing is read yet: a wrong
    // key or a file that is no database shows at the first statement. A file the engine may not
    // write is opened for reading only, even in Mode::ReadWrite (see readOnly()).
    Database(const std::filesystem::path& path, Mode mode, std::string_view key);
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Runs one or more statements that take no parameters.
    void execute(std::string_view sql);
    Statement prepare(std::string_view sql) const;
    // The first column of the first row, or nullopt when there is no row.
    std::optional<std::int64_t> queryInteger(std::string_view sql) const;

    std::int64_t lastInsertId() const;
    int changes() const;
    // Rows written by every statement of this connection since it opened; rolling back leaves
    // the count as it was.
    std::int64_t totalChanges() const;
    bool inTransaction() const;
    // True when the engine opened the file for reading only.
    bool readOnly() const;
    sqlite3* handle() const { return handle_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    void close() noexcept;

    sqlite3* handle_ = nullptr;
    std::filesystem::path path_;
};

// Begins a transaction and rolls it back on destruction unless commit() was called. Used for work
// that must land whole, outside any other transaction.
class Transaction {
  public:
    // Deferred takes locks as statements need them; Exclusive takes the write lock at once.
    enum class Lock { Deferred, Exclusive };

    explicit Transaction(Database& database, Lock lock = Lock::Deferred);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

  private:
    Database& database_;
    bool done_ = false;
};

// Marks a point inside (or, alone, as) a transaction. Destruction without release() undoes
// everything since the mark and leaves any outer transaction going on.
class Savepoint {
  public:
    explicit Savepoint(Database& database);
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    ~Savepoint();

    // Keeps the work since the mark as part of the outer transaction (or commits it, alone).
    void release();

  private:
    Database& database_;
    bool done_ = false;
};

} // namespace lexibor::store

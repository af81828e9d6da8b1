/*
 * Tests the wrapper over the engine: Database, Statement, Transaction, Savepoint and the open
 * list's Pause. The fixture opens a new keyed database in a temporary folder and creates an Item
 * table, and insert binds a name with an amount that is null when empty. The tests cover binding
 * by position and reading each kind of column, and check that every failure becomes a StoreError
 * carrying the engine's code and message. They also cover the rules for opening with a key or a
 * missing file, ownership after a move, and what transactions, savepoints and a pause keep or
 * undo.
 */
#include "store/list_file.h"
#include "store/sqlite.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <optional>
#include <string>
#include <utility>

namespace lexibor::store {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::TempDir;

// The key every database in this file is opened with; only the wrong-key check uses another.
constexpr std::string_view key = "a key of the test's own";

// A keyed database with one table of (name, amount) rows.
class SqliteTest : public ::testing::Test {
  protected:
    SqliteTest() { database_.execute("CREATE TABLE Item (Name TEXT, Amount INTEGER)"); }

    // The amount defaults to 1; std::nullopt binds a null.
    void insert(std::string_view name, std::optional<std::int64_t> amount = 1) {
        database_.prepare("INSERT INTO Item VALUES (?1, ?2)").bind(1, name).bind(2, amount).run();
    }
    // value() is safe here because COUNT(*) always gives one row.
    std::int64_t count() { return database_.queryInteger("SELECT COUNT(*) FROM Item").value(); }

    // Declared before database_ so the folder exists before the database is created in it and
    // outlives it, since members are built in declaration order and destroyed in reverse.
    TempDir dir_;
    Database database_{dir_ / "test.db", Database::Mode::Create, key};
};

TEST_F(SqliteTest, StatementsBindByPositionAndReadEveryKindOfColumn) {
    // Bound as a parameter, so the quotes and the semicolon are stored as plain text.
    insert("it's \"quoted\"; DROP TABLE Item", 7);
    insert("ёж", std::nullopt);
    Statement rows = database_.prepare("SELECT Name, Amount FROM Item ORDER BY rowid");
    EXPECT_EQ(rows.columnCount(), 2);
    EXPECT_EQ(rows.columnName(1), "Amount");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), "it's \"quoted\"; DROP TABLE Item") << "text is data, never SQL";
    EXPECT_EQ(rows.integer(1), 7);
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), "ёж");
    EXPECT_TRUE(rows.isNull(1));
    // The engine reads a null as 0 when asked for an integer, so isNull is the only way to tell it
    // from a stored 0.
    EXPECT_EQ(rows.integer(1), 0) << "a null reads as zero";
    // step() gives false once the rows run out.
    EXPECT_FALSE(rows.step());

    // bindColumn copies a value with its type: a null stays null, a number stays a number.
    database_.execute("CREATE TABLE Copy (Name TEXT, Amount INTEGER)");
    Statement copy = database_.prepare("INSERT INTO Copy VALUES (?1, ?2)");
    Statement source = database_.prepare("SELECT Name, Amount FROM Item ORDER BY rowid");
    // source walks Item in insertion order while copy is reused for each row.
    while (source.step()) {
        copy.bindColumn(1, source, 0).bindColumn(2, source, 1);
        copy.run();
        // reset after run so the same prepared insert can take the next row's bindings.
        copy.reset();
    }
    EXPECT_EQ(database_.queryInteger("SELECT COUNT(*) FROM Copy WHERE Amount IS NULL"), 1);
    EXPECT_EQ(database_.queryInteger("SELECT SUM(Amount) FROM Copy WHERE typeof(Amount) = "
                                     "'integer'"),
              7);
    // No row at all gives std::nullopt, unlike a row holding 0.
    EXPECT_EQ(database_.queryInteger("SELECT Amount FROM Item WHERE 0"), std::nullopt);
}

TEST_F(SqliteTest, EveryFailureIsAStoreErrorWithTheEnginesMessage) {
    struct Case {
        const char* what;
        void (*run)(Database&);
        const char* message;
    };
    // Each case must throw a StoreError whose message contains the given text; some fail at
    // prepare, one at bind, and the last only when the statement is stepped.
    const Case cases[] = {
        {"unknown table", [](Database& d) { d.prepare("SELECT * FROM Missing"); }, "no such table"},
        {"empty statement", [](Database& d) { d.prepare("  "); }, "empty statement"},
        {"refused row", [](Database& d) { d.execute("INSERT INTO Missing VALUES (1)"); },
         "no such table"},
        {"bad parameter index",
         [](Database& d) { d.prepare("SELECT ?1").bind(5, std::int64_t{1}); }, "range"},
        {"constraint while stepping",
         [](Database& d) {
             d.execute("CREATE TABLE One (Id INTEGER PRIMARY KEY)");
             d.execute("INSERT INTO One VALUES (1)");
             d.prepare("INSERT INTO One VALUES (1)").run();
         },
         "UNIQUE"},
    };
    for (const Case& c : cases) {
        try {
            c.run(database_);
            // Reached only when run returned without throwing.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const StoreError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
            // The error also carries the engine's result code, never SQLITE_OK.
            EXPECT_NE(error.code(), SQLITE_OK) << c.what;
        }
    }
}

TEST_F(SqliteTest, AFileOpensOnlyWithItsKeyAndOnlyWhenItExistsUnlessCreated) {
    insert("one");
    // Assigning a new Database lets go of test.db, so it can be reopened below.
    database_ = Database(dir_ / "other.db", Database::Mode::Create, key); // closes test.db
    EXPECT_EQ(Database(dir_ / "test.db", Database::Mode::ReadWrite, key)
                  .queryInteger("SELECT COUNT(*) FROM Item"),
              1);
    // Opening with a wrong key does not throw; the failure comes with the first statement.
    Database wrongKey(dir_ / "test.db", Database::Mode::ReadWrite, "another key");
    EXPECT_THROW(wrongKey.queryInteger("SELECT COUNT(*) FROM Item"), StoreError)
        << "a wrong key shows at the first statement";
    EXPECT_THROW(Database(dir_ / "missing.db", Database::Mode::ReadWrite, key), StoreError);
    // A ReadWrite open of a missing file fails without creating it.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.db"));
}

TEST_F(SqliteTest, MovedDatabasesAndStatementsKeepOneOwner) {
    Database moved = std::move(database_);
    Statement first = moved.prepare("SELECT 1");
    Statement second = std::move(first);
    ASSERT_TRUE(second.step());
    EXPECT_EQ(second.integer(0), 1);
    // Assigning to the moved-from statement makes it usable again.
    first = moved.prepare("SELECT 2"); // a moved-from statement takes a new one
    ASSERT_TRUE(first.step());
    EXPECT_EQ(first.integer(0), 2);
    // The path moves with the connection.
    EXPECT_EQ(moved.path(), dir_ / "test.db");
}

TEST_F(SqliteTest, ATransactionLandsWholeOnlyWhenCommitted) {
    {
        Transaction transaction(database_);
        insert("kept");
        EXPECT_TRUE(database_.inTransaction());
        // Once committed, leaving the scope keeps the row.
        transaction.commit();
    }
    EXPECT_FALSE(database_.inTransaction());
    try {
        Transaction transaction(database_);
        insert("lost");
        // Thrown before commit, so the transaction is undone as the stack unwinds, leaving only
        // "kept".
        throw StoreError(SQLITE_ERROR, "the work failed half-way");
    } catch (const StoreError&) {
    }
    EXPECT_FALSE(database_.inTransaction());
    EXPECT_EQ(count(), 1);

    // An exclusive transaction takes the write lock at once.
    Transaction exclusive(database_, Transaction::Lock::Exclusive);
    Database other(dir_ / "test.db", Database::Mode::ReadWrite, key);
    EXPECT_THROW(other.queryInteger("SELECT COUNT(*) FROM Item"), StoreError);
}

TEST_F(SqliteTest, ASavepointUndoesOnlyItsOwnWorkInsideATransaction) {
    Transaction transaction(database_);
    insert("before");
    {
        Savepoint whole(database_);
        insert("released");
        // Released work stays part of the outer transaction and lands with its commit.
        whole.release();
    }
    {
        Savepoint whole(database_);
        insert("undone");
        // Neither savepoint is released: inner is undone first as the scope ends, then whole,
        // taking both rows away, so the commit keeps "before" and "released", 2 in all.
        Savepoint inner(database_);
        insert("undone too");
    }
    EXPECT_TRUE(database_.inTransaction()) << "the outer transaction goes on";
    transaction.commit();
    EXPECT_EQ(count(), 2);

    // Outside a transaction a savepoint is one of its own.
    {
        // With no transaction open a savepoint begins one, and leaving it unreleased rolls back
        // the row and ends the transaction.
        Savepoint alone(database_);
        insert("undone");
        EXPECT_TRUE(database_.inTransaction());
    }
    EXPECT_FALSE(database_.inTransaction());
    EXPECT_EQ(count(), 2);
}

// The open list keeps a transaction pending; a pause commits it and begins it again at its end.
TEST(OpenListPauseTest, APauseCommitsThePendingChangesAndResumesWhateverHappens) {
    TempDir dir;
    const auto path = dir / "list.mdb";
    buildNewList(path);
    // Held in an optional so the list can be closed and opened again in place with emplace.
    std::optional<OpenList> list(std::in_place, path);
    // Goes into the list's pending transaction.
    addWord(list->database(), "кот", "cat", "Noun");
    {
        // The pause commits кот and, while it lasts, writes land at once outside any transaction.
        OpenList::Pause pause(*list);
        EXPECT_FALSE(list->database().inTransaction());
        addWord(list->database(), "пёс", "dog", "Noun"); // committed at once
    }
    // The pending transaction begins again when the pause ends.
    EXPECT_TRUE(list->database().inTransaction());
    try {
        OpenList::Pause pause(*list);
        // A pause left by an exception still begins the transaction again.
        throw StoreError(SQLITE_ERROR, "the paused work failed");
    } catch (const StoreError&) {
    }
    EXPECT_TRUE(list->database().inTransaction());
    addWord(list->database(), "ёж", "hedgehog", "Noun"); // pending: closing without a save drops it

    // Replacing the list closes it without a save, dropping ёж; кот and пёс were committed, so 2
    // remain.
    list.emplace(path);
    EXPECT_EQ(list->database().queryInteger("SELECT COUNT(*) FROM Master"), 2);
}

} // namespace
} // namespace lexibor::store

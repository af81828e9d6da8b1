#pragma once

// Words as whole records: the Master row together with the detail row of the word's class,
// read and written by column from the schema data. The command-line import and export use
// these, so that no statement text is ever made outside the store.

#include "store/bulk_insert.h"
#include "store/schema.h"
#include "store/sqlite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace lexibor::store {

// A column's value: null, a text or a number.
using FieldValue = std::variant<std::monostate, std::string, std::int64_t>;

struct DetailField {
    const Column* column; // a column of the detail table of the word's class
    FieldValue value;
};

struct WordRow {
    std::int64_t wordId = 0; // filled when read; a word added gets the next key
    std::string russian;
    std::string english;
    std::string wordType;
    // The detail row of the word's class (WordType matched exactly); empty when it has none.
    std::vector<DetailField> details;
};

// Adds words with their detail rows, reusing its statements from word to word.
class WordWriter {
  public:
    explicit WordWriter(Database& database);

    // Adds the word and, when it has detail fields, its detail row; returns the new key.
    // Throws StoreError when a field's column is not in the detail table of the word's class.
    std::int64_t add(const WordRow& word);

  private:
    Statement& detailInsert(const TableDefinition& table, const std::vector<DetailField>& fields);

    Database& database_;
    Statement master_;
    // An insert per set of detail columns met, found again by its columns without making text.
    struct DetailInsert {
        std::vector<const Column*> columns;
        Statement statement;
    };
    std::vector<DetailInsert> detailInserts_;
};

// Adds a stream of words to the open list all together or not at all: a savepoint inside the
// list's pending transaction holds them until commit(), and an import that ends without it
// takes back every word it added and nothing else. A long stream is added as a bulk insert.
class WordImport {
  public:
    explicit WordImport(Database& database, BulkLimits limits = {});

    // As WordWriter::add.
    std::int64_t add(const WordRow& word);
    // Keeps the words added, as changes pending in the list's transaction.
    void commit();

  private:
    BulkInsert bulk_;
    WordWriter writer_;
    Savepoint savepoint_; // rolled back first, so the indexes come back before bulk_ ends
};

using WordVisitor = std::function<void(const WordRow&)>;

// Visits every word in Word_ID order, each with every column of its detail row.
void forEachWord(const Database& database, const WordVisitor& visit);

// Visits every word's Master row (no details) in the list editor's default order: Russian,
// English, WordType under the Russian collation, and Word_ID among words that compare equal.
void forEachWordInEditorOrder(const Database& database, const WordVisitor& visit);

} // namespace lexibor::store

#pragma once

// Work that adds many words to a list at once: an import, a merge. It gives the connection a
// large page cache for its length and can set the list editor's indexes of Master aside. With
// the indexes in place every word added lands at its own place in each of them, and once they
// outgrow the cache each word costs index pages read, decrypted, encrypted and written again;
// built once at the end, an index is one sort and one sequential write. The indexes are dropped
// and built inside the caller's transaction, so a rollback brings them back with the words.

#include "store/sqlite.h"

#include <cstdint>

namespace lexibor::store {

class BulkInsert {
  public:
    explicit BulkInsert(Database& database);
    BulkInsert(const BulkInsert&) = delete;
    BulkInsert& operator=(const BulkInsert&) = delete;
    // Puts the page cache back and builds any index still set aside (when the caller's
    // transaction rolled back first, they are back already).
    ~BulkInsert();

    // Whether adding `words` to a list that holds `present` words is cheaper with the indexes
    // set aside: when the words added are many against those there.
    static bool worthSettingIndexesAside(std::int64_t words, std::int64_t present);

    void setIndexesAside();
    // Builds the indexes set aside; due before the caller's transaction commits.
    void finish();

  private:
    void buildIndexes(bool ifMissing);

    Database& database_;
    std::int64_t cacheSize_;
    bool indexesAside_ = false;
};

} // namespace lexibor::store

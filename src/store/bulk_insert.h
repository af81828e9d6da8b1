#pragma once

// Work that adds many words to a list at once: an import, a merge. It gives the connection a
// larger page cache for its length and can set the list editor's indexes of Master aside. With
// the indexes in place every word added lands at its own place in each of them, and once they
// outgrow the cache each word costs index pages read, decrypted, encrypted and written again;
// built once at the end, an index is one sort and one sequential write. The engine sorts in
// memory (its temporary files would hold the words unencrypted), so an index is built anew only
// while the list is small enough for that sort to stay within the memory allowed; past that, the
// indexes are built at once and the words that follow go into them as they come. The indexes are
// dropped and built inside the caller's transaction, so a rollback brings them back with the
// words.

#include "store/sqlite.h"

#include <cstdint>

namespace lexibor::store {

struct BulkLimits {
    // Below this many words added the indexes stay in the cache, and setting them aside gains
    // nothing.
    std::int64_t fewestToSetAside = 50'000;
    // The most words an index is built anew for: sorting the editor's widest index holds about
    // 70 bytes a word, so 400,000 words sort in under 30 MB.
    std::int64_t mostToSort = 400'000;
};

class BulkInsert {
  public:
    // `present` is about the number of words the list holds before the work.
    BulkInsert(Database& database, std::int64_t present, BulkLimits limits = {});
    BulkInsert(const BulkInsert&) = delete;
    BulkInsert& operator=(const BulkInsert&) = delete;
    // Puts the page cache back and builds any index still set aside (when the caller's
    // transaction rolled back first, they are back already).
    ~BulkInsert();

    // Counts a word added: sets the indexes aside once the words added are many against those
    // present, and builds them back when the list reaches the most words to sort.
    void wordAdded();
    // Builds the indexes set aside; due before the caller's transaction commits.
    void finish();

  private:
    void buildIndexes(bool ifMissing);

    Database& database_;
    BulkLimits limits_;
    std::int64_t cacheSize_;
    std::int64_t present_;
    std::int64_t added_ = 0;
    bool indexesAside_ = false;
};

} // namespace lexibor::store

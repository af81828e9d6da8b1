#include "store/bulk_insert.h"

#include "store/schema.h"

#include <string>

namespace lexibor::store {
namespace {

// The page cache while words are added: the pages the rows land on, and the index pages (a
// negative cache size counts KiB).
constexpr std::int64_t bulkCacheKiB = 16384;
// The page cache while an index is built: it only holds the pages being written, and the sort
// beside it needs the memory.
constexpr std::int64_t indexBuildCacheKiB = 8192;

void setCacheKiB(Database& database, std::int64_t kib) {
    database.execute("PRAGMA cache_size = " + std::to_string(-kib));
}

} // namespace

BulkInsert::BulkInsert(Database& database, std::int64_t present, BulkLimits limits)
    : database_(database), limits_(limits),
      cacheSize_(database.queryInteger("PRAGMA cache_size").value_or(0)), present_(present) {
    setCacheKiB(database_, bulkCacheKiB);
}

BulkInsert::~BulkInsert() {
    try {
        if (indexesAside_) {
            buildIndexes(true);
        }
        database_.execute("PRAGMA cache_size = " + std::to_string(cacheSize_));
    } catch (const StoreError&) {
        // The connection keeps working with the bulk settings; the indexes follow the rollback.
    }
}

void BulkInsert::wordAdded() {
    ++added_;
    const bool tooManyToSort = present_ + added_ >= limits_.mostToSort;
    if (indexesAside_ && tooManyToSort) {
        finish();
    } else if (!indexesAside_ && !tooManyToSort && added_ >= limits_.fewestToSetAside &&
               added_ >= present_ / 4) {
        for (const IndexDefinition& index : masterIndexes()) {
            database_.execute("DROP INDEX IF EXISTS " + std::string(index.name));
        }
        indexesAside_ = true;
    }
}

void BulkInsert::finish() {
    if (indexesAside_) {
        buildIndexes(false);
        indexesAside_ = false;
    }
}

void BulkInsert::buildIndexes(bool ifMissing) {
    setCacheKiB(database_, indexBuildCacheKiB);
    for (const IndexDefinition& index : masterIndexes()) {
        std::string statement = createIndexStatement(index);
        if (ifMissing) {
            statement.insert(std::string_view("CREATE INDEX ").size(), "IF NOT EXISTS ");
        }
        database_.execute(statement);
    }
    setCacheKiB(database_, bulkCacheKiB);
}

} // namespace lexibor::store

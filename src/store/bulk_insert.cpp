#include "store/bulk_insert.h"

#include "store/schema.h"

#include <string>

namespace lexibor::store {
namespace {

// 32 MB of pages (a negative cache size counts KiB): the rows of a bulk insert's current pages
// and, while the indexes are built, the sort's runs, whose memory the engine sizes by it.
constexpr std::int64_t bulkCacheKiB = 32768;

// Below this many words the indexes stay in the cache, and setting them aside gains nothing.
constexpr std::int64_t fewestWordsToSetAside = 50'000;

} // namespace

BulkInsert::BulkInsert(Database& database)
    : database_(database), cacheSize_(database.queryInteger("PRAGMA cache_size").value_or(0)) {
    database_.execute("PRAGMA cache_size = " + std::to_string(-bulkCacheKiB));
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

bool BulkInsert::worthSettingIndexesAside(std::int64_t words, std::int64_t present) {
    return words >= fewestWordsToSetAside && words >= present / 4;
}

void BulkInsert::setIndexesAside() {
    if (indexesAside_) {
        return;
    }
    for (const IndexDefinition& index : masterIndexes()) {
        database_.execute("DROP INDEX IF EXISTS " + std::string(index.name));
    }
    indexesAside_ = true;
}

void BulkInsert::finish() {
    if (indexesAside_) {
        buildIndexes(false);
        indexesAside_ = false;
    }
}

void BulkInsert::buildIndexes(bool ifMissing) {
    for (const IndexDefinition& index : masterIndexes()) {
        std::string statement = createIndexStatement(index);
        if (ifMissing) {
            statement.insert(std::string_view("CREATE INDEX ").size(), "IF NOT EXISTS ");
        }
        database_.execute(statement);
    }
}

} // namespace lexibor::store

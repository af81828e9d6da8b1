/*
 * Sorts each memory row into due, known or fading on a day, using its due day and its chance of
 * recall then, and counts the words with no row as fresh.
 */
#include "memory/recall_bands.h"

#include "memory/scheduler.h"
#include "store/memory_rows.h"

namespace lexibor::memory {

RecallBands recallBands(const store::Database& database, const Fsrs& fsrs, std::int64_t day) {
    RecallBands bands;
    store::forEachMemoryRow(database, [&](const store::MemoryRow& row) {
        // A row due on the day or earlier counts as due whatever its recall; only rows not yet due
        // are split by retrievability.
        if (row.due <= day) {
            ++bands.due;
        } else if (retrievabilityOn(fsrs, row, day) >= fsrs.desiredRetention()) {
            ++bands.known;
        } else {
            ++bands.fading;
        }
    });
    bands.fresh = store::countWordsWithoutMemory(database);
    return bands;
}

} // namespace lexibor::memory

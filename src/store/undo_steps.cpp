/*
 * Keeps a stack of numbered savepoints, one for each undoable change, on the connection's open
 * transaction. record() calls begin(), then finishNewest() or cancelNewest(). The number counter
 * never resets, so no two steps share a savepoint name. The connection's total write count, taken
 * after each step, reveals writes made between steps, and such a write makes every step outdated.
 */
#include "store/undo_steps.h"

#include <string>

namespace lexibor::store {
namespace {

std::string savepointName(std::int64_t number) {
    return "undo_step_" + std::to_string(number);
}

} // namespace

bool UndoSteps::begin(const UndoPlace& place) {
    if (!database_.inTransaction()) {
        forget();
        return false;
    }
    // Older steps are released before the new mark, so no surviving step spans a write made
    // outside the steps.
    if (outdated()) {
        releaseAll();
    }
    const std::int64_t number = nextNumber_++;
    database_.execute("SAVEPOINT " + savepointName(number));
    steps_.push_back({number, place});
    return true;
}

void UndoSteps::finishNewest() {
    changesAfterSteps_ = database_.totalChanges();
}

// Called only right after a successful begin(), so `steps_` has at least one entry.
void UndoSteps::cancelNewest() noexcept {
    const std::string name = savepointName(steps_.back().number);
    steps_.pop_back();
    try {
        database_.execute("ROLLBACK TO " + name + "; RELEASE " + name);
    } catch (const StoreError&) {
        // The engine undid the whole transaction with the failed change: no step is left.
        forget();
    }
}

bool UndoSteps::outdated() const {
    return !database_.inTransaction() || database_.totalChanges() != changesAfterSteps_;
}

bool UndoSteps::canUndo() const {
    return !steps_.empty() && !outdated();
}

std::optional<UndoPlace> UndoSteps::undo() {
    if (steps_.empty()) {
        return std::nullopt;
    }
    if (outdated()) {
        releaseAll();
        return std::nullopt;
    }
    const Step newest = steps_.back();
    const std::string name = savepointName(newest.number);
    // Rolls back to the newest step's mark, which undoes that step's change. The write count is
    // taken again afterwards because rolling back does not lower it, and the next outdated() check
    // compares against the new value.
    database_.execute("ROLLBACK TO " + name + "; RELEASE " + name);
    steps_.pop_back();
    changesAfterSteps_ = database_.totalChanges();
    return newest.place;
}

// Releasing the oldest savepoint releases every newer one with it; the changes stay pending.
void UndoSteps::releaseAll() {
    if (steps_.empty()) {
        return;
    }
    const std::string oldest = savepointName(steps_.front().number);
    steps_.clear();
    // When the transaction has ended, its savepoints ended with it, and only the records are
    // dropped.
    if (database_.inTransaction()) {
        database_.execute("RELEASE " + oldest);
    }
}

void UndoSteps::forget() noexcept {
    steps_.clear();
}

} // namespace lexibor::store

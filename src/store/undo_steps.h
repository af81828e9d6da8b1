#pragma once

// The changes of the open list that the learner can take back one at a time, newest first: each
// step is a savepoint on the list's pending transaction. Saving ends every step (the commit
// releases the savepoints), and so does any write made outside a step after it, since rolling
// back to an older step would silently take that write away too.

#include "store/sqlite.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lexibor::store {

// Where a step's change was made, for showing it again once undone: the word (0 when the change
// added it) and the column it was made in.
struct UndoPlace {
    std::int64_t wordId = 0;
    int column = 0;
};

class UndoSteps {
  public:
    explicit UndoSteps(Database& database) : database_(database) {}
    UndoSteps(const UndoSteps&) = delete;
    UndoSteps& operator=(const UndoSteps&) = delete;

    // Runs `change` as one step. A change that throws leaves nothing behind, no step either.
    // Outside a pending transaction the change lands at once and cannot be undone.
    template <typename Change> void record(const UndoPlace& place, Change&& change) {
        if (!begin(place)) {
            change();
            return;
        }
        try {
            change();
        } catch (...) {
            cancelNewest();
            throw;
        }
        finishNewest();
    }

    bool canUndo() const;
    // Undoes the newest step and returns where its change was made; nullopt when there was
    // nothing to undo (steps a later write outside them has ended are let go).
    std::optional<UndoPlace> undo();
    // Lets every step go, keeping their changes: the list was saved or its transaction ended.
    void forget() noexcept;

  private:
    struct Step {
        std::int64_t number;
        UndoPlace place;
    };

    bool begin(const UndoPlace& place);
    void finishNewest();
    void cancelNewest() noexcept;
    void releaseAll();
    bool outdated() const;

    Database& database_;
    std::vector<Step> steps_;
    std::int64_t nextNumber_ = 1;
    // The connection's write count when the newest step ended; any other count means the list
    // was written outside the steps since.
    std::int64_t changesAfterSteps_ = 0;
};

} // namespace lexibor::store

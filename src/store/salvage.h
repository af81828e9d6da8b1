#pragma once

// Salvaging a damaged list: every row that can still be read, table by table, copied into a
// fresh list whose indexes are built anew. A damaged page costs the rows on it and nothing
// more: reading resumes after it, found by key ranges.

#include "store/list_file.h"
#include "store/sqlite.h"

#include <cstdint>

namespace lexibor::store {

// Copies what can be read of `source` (the damaged list) into `target`, a list freshly built
// in an open transaction. Tables the list format does not know are carried over with their
// indexes; triggers and views are left behind. Rows that refer to a lost word are dropped.
// Tables without row ids (the quiz history) are copied in key order up to a damaged page.
// Progress counts tables.
RepairReport salvageRows(const Database& source, Database& target, const Progress& progress);

// Whether every table of `source` has as many rows in `copy`.
bool holdsEveryRowOf(const Database& source, const Database& copy);

} // namespace lexibor::store

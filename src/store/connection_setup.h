#pragma once

// What every connection to a list needs before its first statement: the RUSSIAN collation that
// every text column is declared with, and the wildcard matcher as the LIKE operator.

struct sqlite3;

namespace lexibor::store {

void registerListFunctions(sqlite3* database);

// The ICU collator version in one number, stored in a list so that a list opened under another
// ICU has its indexes rebuilt.
int collatorVersion();

} // namespace lexibor::store

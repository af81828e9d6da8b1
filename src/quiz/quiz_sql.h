#pragma once

// The statements the quiz set-up runs, kept as data: the SQL text and the texts it binds, so that
// the statements can be read, tested and timed apart from running them.

#include "store/sqlite.h"

#include <string>
#include <string_view>
#include <vector>

namespace lexibor::quiz {

struct QuizStatement {
    std::string sql;
    std::vector<std::string> texts; // bound in order as ?1, ?2 …
};

using QuizStatements = std::vector<QuizStatement>;

// Runs the statements in order; a failing statement throws store::StoreError.
void runStatements(store::Database& database, const QuizStatements& statements);

// A text column of a scratch table: its declared size and the Russian collation of the list's
// own text columns. The sizes are not enforced here: every value comes from a list column that
// enforces its own, or is a text of the program.
std::string scratchTextColumn(std::string_view name, int size);

} // namespace lexibor::quiz

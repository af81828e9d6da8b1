/*
 * Runs quiz statements in order and spells the text columns of scratch tables.
 */
#include "quiz/quiz_sql.h"

namespace lexibor::quiz {

void runStatements(store::Database& database, const QuizStatements& statements) {
    for (const QuizStatement& statement : statements) {
        store::Statement prepared = database.prepare(statement.sql);
        for (std::size_t i = 0; i < statement.texts.size(); ++i) {
            // SQLite parameters are numbered from 1, so text i binds to ?(i+1).
            prepared.bind(static_cast<int>(i + 1), statement.texts[i]);
        }
        prepared.run();
    }
}

std::string scratchTextColumn(std::string_view name, int size) {
    // For example, ("Word", 50) gives Word TEXT (50) COLLATE RUSSIAN.
    return std::string(name) + " TEXT (" + std::to_string(size) + ") COLLATE RUSSIAN";
}

} // namespace lexibor::quiz

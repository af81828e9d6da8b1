/*
 * Writes and reads a list's quiz history. countNewQuiz bumps the counter in Settings. recordResult
 * and recordMiss add Results and Feedback rows, with each text cut to its column's declared size
 * from the schema's table definitions. The read functions return rows sorted by their columns, and
 * clearQuizLog empties both tables and zeroes the counter.
 */
#include "quiz/quiz_log.h"

#include "store/schema.h"
#include "text/letters.h"

#include <algorithm>

namespace lexibor::quiz {
namespace {

// The text cut to the longest text the column of a log table takes.
std::string_view fitted(std::string_view table, std::string_view column, std::string_view text) {
    // The column size comes from the schema definitions, not from the database, so each call looks
    // up the table by name and then the column by name.
    const auto tables = store::listTables();
    const auto definition = std::ranges::find(tables, table, &store::TableDefinition::name);
    const store::Column* found = store::findColumn(*definition, column);
    return text::firstLetters(text, static_cast<std::size_t>(found->size));
}

} // namespace

std::int64_t countNewQuiz(store::Database& database) {
    database.execute("UPDATE Settings SET TestNum = TestNum + 1");
    // The number returned is the sum of TestNum over the Settings rows just incremented, or 0 when
    // the query yields no value.
    return database.queryInteger("SELECT Sum(TestNum) AS tolam FROM Settings").value_or(0);
}

void recordResult(store::Database& database, const QuizResult& result) {
    database.prepare("INSERT INTO Results (TestType, TestNum, TestCorr) VALUES (?1, ?2, ?3)")
        .bind(1, fitted("Results", "TestType", result.quizType))
        .bind(2, result.quizNumber)
        .bind(3, result.percent)
        .run();
}

void recordMiss(store::Database& database, const MissedQuestion& miss) {
    database
        .prepare("INSERT INTO Feedback (TestType, Question, Response, Answer) "
                 "VALUES (?1, ?2, ?3, ?4)")
        .bind(1, fitted("Feedback", "TestType", miss.quizType))
        .bind(2, fitted("Feedback", "Question", miss.question))
        .bind(3, fitted("Feedback", "Response", miss.response))
        .bind(4, fitted("Feedback", "Answer", miss.answer))
        .run();
}

std::vector<QuizResult> readResults(const store::Database& database) {
    std::vector<QuizResult> results;
    store::Statement query = database.prepare(
        "SELECT TestType, TestNum, TestCorr FROM Results ORDER BY TestType, TestNum");
    while (query.step()) {
        results.push_back({query.text(0), query.integer(1), query.integer(2)});
    }
    return results;
}

std::vector<MissedQuestion> readMisses(const store::Database& database) {
    std::vector<MissedQuestion> misses;
    store::Statement query =
        database.prepare("SELECT TestType, Question, Response, Answer FROM Feedback "
                         "ORDER BY TestType, Question, Response, Answer");
    while (query.step()) {
        misses.push_back({query.text(0), query.text(1), query.text(2), query.text(3)});
    }
    return misses;
}

void clearQuizLog(store::Database& database) {
    // The three statements run in one execute call. With the counter back at 0, the next
    // countNewQuiz returns 1 when Settings has one row.
    database.execute("DELETE FROM Feedback; DELETE FROM Results; UPDATE Settings SET TestNum = 0");
}

} // namespace lexibor::quiz

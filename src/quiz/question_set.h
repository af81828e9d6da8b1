#pragma once

// The question set of a quiz: the scratch table Test1 of the open list, one row per question
// (question text, stored answer, and the label that says what is asked), filled from the list and
// the quiz options with one set-based statement per kind of question.

#include "memory/review_plan.h"
#include "quiz/quiz_kind.h"
#include "quiz/quiz_options.h"
#include "quiz/quiz_sql.h"
#include "store/sqlite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lexibor::quiz {

// The statements that build Test1 for a quiz, in running order: Test1 made anew, the detail rows
// of words that changed class removed, the questions inserted option by option, and the questions
// without an answer removed. The numeral quiz makes its questions itself: no statements.
QuizStatements questionSetStatements(QuizKind kind, const QuizOptions& options);

// The question set of a review: the planned words in their order, each asked in its direction
// and labelled with its word class, as the general quiz's questions are.
QuizStatements reviewSetStatements(const memory::ReviewPlan& plan);

// Runs questionSetStatements() on the open list, inside whatever transaction is pending.
void buildQuestionSet(store::Database& database, QuizKind kind, const QuizOptions& options);

// The number of questions in Test1.
std::int64_t countQuestions(const store::Database& database);

// Every row of Test1 in table order, each column as text (a null as empty text), without the
// word's key and the direction, which the quiz keeps only for its answer history.
std::vector<std::vector<std::string>> questionRows(const store::Database& database);

// Drops the scratch tables a quiz leaves behind (Test1, Guess, ProGuess, Pronoun) if present.
void dropQuizTables(store::Database& database);

} // namespace lexibor::quiz

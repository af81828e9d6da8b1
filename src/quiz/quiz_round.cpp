#include "quiz/quiz_round.h"

#include "quiz/question_set.h"

namespace lexibor::quiz {

QuizRound::QuizRound(store::OpenList& list) : database_(list.database()) {
    database_.execute("DROP TABLE IF EXISTS Test1");
    if (database_.inTransaction()) {
        database_.execute("COMMIT");
    }
}

QuizRound::~QuizRound() {
    try {
        dropQuizTables(database_);
    } catch (const store::StoreError&) {
        // A leftover scratch table is dropped when the list is next opened.
    }
    try {
        database_.execute("BEGIN");
    } catch (const store::StoreError&) {
        // Nothing more can be done; the next save begins a transaction again.
    }
}

std::int64_t QuizRound::build(QuizKind kind, const QuizOptions& options) {
    if (kind == QuizKind::Numeral) {
        return 0;
    }
    store::TransactionGuard building(database_);
    buildQuestionSet(database_, kind, options);
    building.commit();
    return countQuestions(database_);
}

std::int64_t QuizRound::buildReview(const memory::ReviewPlan& plan) {
    store::TransactionGuard building(database_);
    runStatements(database_, reviewSetStatements(plan));
    building.commit();
    return countQuestions(database_);
}

} // namespace lexibor::quiz

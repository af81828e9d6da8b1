/*
 * Builds quiz question sets on the open list: the constructor pauses the list and drops the old
 * Test1 table, each build runs in a transaction of its own and counts the questions made, and the
 * destructor drops the scratch tables.
 */
#include "quiz/quiz_round.h"

#include "quiz/question_set.h"

namespace lexibor::quiz {

QuizRound::QuizRound(store::OpenList& list) : pause_(list), database_(list.database()) {
    // pause_ is declared before database_, so the pause is already in place when this drop runs.
    database_.execute("DROP TABLE IF EXISTS Test1");
}

QuizRound::~QuizRound() {
    try {
        dropQuizTables(database_);
    } catch (const store::StoreError&) {
        // A leftover scratch table is dropped when the list is next opened.
    }
}

std::int64_t QuizRound::build(QuizKind kind, const QuizOptions& options) {
    if (kind == QuizKind::Numeral) {
        return 0;
    }
    store::Transaction building(database_);
    buildQuestionSet(database_, kind, options);
    building.commit();
    return countQuestions(database_);
}

std::int64_t QuizRound::buildReview(const memory::ReviewPlan& plan) {
    store::Transaction building(database_);
    runStatements(database_, reviewSetStatements(plan));
    building.commit();
    return countQuestions(database_);
}

} // namespace lexibor::quiz

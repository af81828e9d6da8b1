#pragma once

// A quiz round on the open list. The list's pending changes are committed before the quiz, so that
// the quiz's own writes (its question set, results and feedback) belong to no undoable edit, and
// the list has a transaction pending again once the round is over.

#include "memory/review_plan.h"
#include "quiz/quiz_kind.h"
#include "quiz/quiz_options.h"
#include "store/list_file.h"

#include <cstdint>

namespace lexibor::quiz {

class QuizRound {
  public:
    // Commits the list's pending changes and drops any old question set; throws store::SaveError
    // when the commit fails, as OpenList::save does.
    explicit QuizRound(store::OpenList& list);
    QuizRound(const QuizRound&) = delete;
    QuizRound& operator=(const QuizRound&) = delete;
    // Drops the quiz's scratch tables; the open list's pending transaction then begins again.
    ~QuizRound();

    // Builds the question set in a transaction of its own and returns the number of questions
    // (0 for the numeral quiz, which needs none).
    std::int64_t build(QuizKind kind, const QuizOptions& options);
    // Builds the question set of a review the same way and returns the number of questions.
    std::int64_t buildReview(const memory::ReviewPlan& plan);

  private:
    store::OpenList::Pause pause_;
    store::Database& database_;
};

} // namespace lexibor::quiz

#pragma once

// The quiz history every list keeps: the running quiz counter in Settings, one Results row per
// quiz that ended or was quit, and one Feedback row per missed question.

#include "store/sqlite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lexibor::quiz {

struct QuizResult {
    std::string quizType;
    std::int64_t quizNumber = 0;
    std::int64_t percent = 0; // whole percent right

    bool operator==(const QuizResult&) const = default;
};

struct MissedQuestion {
    std::string quizType;
    std::string question;
    std::string response; // as typed (trimmed), the chosen text, or "Passed"
    std::string answer;

    bool operator==(const MissedQuestion&) const = default;
};

// Counts a new quiz in the list and returns its number.
std::int64_t countNewQuiz(store::Database& database);

// Texts longer than their column are cut to fit, so the row is never refused.
void recordResult(store::Database& database, const QuizResult& result);
void recordMiss(store::Database& database, const MissedQuestion& miss);

// The results by quiz type, then quiz number.
std::vector<QuizResult> readResults(const store::Database& database);
// The missed questions by quiz type, question, response and answer.
std::vector<MissedQuestion> readMisses(const store::Database& database);

// Clears both tables and restarts the quiz counter.
void clearQuizLog(store::Database& database);

} // namespace lexibor::quiz

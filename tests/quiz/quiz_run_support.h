#pragma once

// Helpers for running quizzes in tests: fixed random draws, a question set written row by row in
// the layout a quiz type uses, and options from a few key/value pairs.

#include "quiz/quiz_log.h"
#include "quiz/quiz_options.h"
#include "quiz/quiz_sql.h"
#include "quiz/random_draw.h"
#include "store/answer_log.h"
#include "store/sqlite.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace lexibor::quiz {

// Readable test failures for the quiz history's rows.
inline void PrintTo(const QuizResult& result, std::ostream* out) {
    *out << "{" << result.quizType << ", " << result.quizNumber << ", " << result.percent << "}";
}

inline void PrintTo(const MissedQuestion& miss, std::ostream* out) {
    *out << "{" << miss.quizType << ", " << miss.question << ", " << miss.response << ", "
         << miss.answer << "}";
}

} // namespace lexibor::quiz

namespace lexibor::testing {

// Uniform draws taken from a queue; 0 once the queue is empty.
struct FixedDraws {
    std::shared_ptr<std::deque<double>> values = std::make_shared<std::deque<double>>();

    quiz::RandomDraw draw() const {
        return [values = values] {
            if (values->empty()) {
                return 0.0;
            }
            const double value = values->front();
            values->pop_front();
            return value;
        };
    }
    void add(std::initializer_list<double> more) const { values->insert(values->end(), more); }
};

inline quiz::QuizOptions
optionsWith(std::initializer_list<std::pair<const char*, const char*>> values) {
    quiz::QuizOptions options;
    for (const auto& [key, value] : values) {
        options.set(key, value);
    }
    return options;
}

struct QuestionSpec {
    std::string question;
    std::string answer;
    std::string label;
    std::int64_t mul = 0;
    std::int64_t wordId = 0; // the asked word's key; none when 0
    store::Direction direction = store::Direction::RussianToEnglish;
};

// Test1 as the question-set builder makes it for a quiz type, holding the given rows in order.
inline void writeQuestionSet(store::Database& database, const std::string& quizType,
                             std::initializer_list<QuestionSpec> rows) {
    const std::string label = quizType == "General" || quizType == "Review" ? "WordType" : "Decl";
    database.execute("DROP TABLE IF EXISTS Test1; CREATE TABLE Test1 (" +
                     quiz::scratchTextColumn("Question", 50) + ", " +
                     quiz::scratchTextColumn("Answer", 50) + ", " +
                     quiz::scratchTextColumn(label, 35) +
                     ", Mul INTEGER, Word_ID INTEGER, Direction INTEGER)");
    for (const QuestionSpec& row : rows) {
        store::Statement insert =
            database.prepare("INSERT INTO Test1 VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        insert.bind(1, row.question).bind(2, row.answer).bind(3, row.label).bind(4, row.mul);
        if (row.wordId != 0) {
            insert.bind(5, row.wordId);
        }
        insert.bind(6, static_cast<std::int64_t>(row.direction)).run();
    }
}

} // namespace lexibor::testing

#include "quiz/question_table.h"

#include "quiz/random_draw.h"

namespace lexibor::quiz {

QuestionTable::QuestionTable(store::Database& database, std::string_view quizType)
    : database_(database) {
    const std::string label = quizType == "General" ? "WordType" : "Decl";
    const std::string mul = quizType == "Preposition" ? "Mul" : "0";
    select_ = "SELECT rowid, Question, Answer, " + label + ", " + mul +
              " FROM Test1 ORDER BY rowid LIMIT 1 OFFSET ?1";
}

std::int64_t QuestionTable::count() const {
    return database_.queryInteger("SELECT Count(*) FROM Test1").value_or(0);
}

std::optional<QuestionRow> QuestionTable::pick(double draw) const {
    const std::int64_t rows = count();
    if (rows == 0) {
        return std::nullopt;
    }
    store::Statement row = database_.prepare(select_);
    row.bind(1, static_cast<std::int64_t>(randomIndex(draw, static_cast<std::size_t>(rows))));
    if (!row.step()) {
        return std::nullopt;
    }
    return QuestionRow{row.integer(0), row.text(1), row.text(2), row.text(3), row.integer(4)};
}

void QuestionTable::remove(std::int64_t id) {
    database_.prepare("DELETE FROM Test1 WHERE rowid = ?1").bind(1, id).run();
}

} // namespace lexibor::quiz

/*
 * Reads the quiz's Test1 question set and deletes rows from it. The constructor picks the label
 * column and the preposition mark column by quiz type, then builds one SELECT that fetches a
 * single row at a given position in rowid order. pick counts the rows afresh on each call, so rows
 * deleted by remove drop out of later draws.
 */
#include "quiz/question_table.h"

#include "quiz/random_draw.h"

namespace lexibor::quiz {

namespace {

// The vocabulary quizzes, whose Test1 labels each question with the word's class.
bool asksVocabulary(std::string_view quizType) {
    return quizType == "General" || quizType == "Review";
}

} // namespace

bool isTranslation(std::string_view quizType, std::string_view label) {
    return asksVocabulary(quizType) || label == "In English" || label == "In Russian" ||
           label == "Infinitive";
}

QuestionTable::QuestionTable(store::Database& database, std::string_view quizType)
    : database_(database) {
    const std::string label = asksVocabulary(quizType) ? "WordType" : "Decl";
    // Other quiz types select a literal 0 in this place, so column 4 exists for every type and
    // pick reads it the same way.
    const std::string mul = quizType == "Preposition" ? "Mul" : "0";
    select_ = "SELECT rowid, Question, Answer, " + label + ", " + mul +
              ", Word_ID, Direction FROM Test1 ORDER BY rowid LIMIT 1 OFFSET ?1";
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
    // The index from randomIndex becomes the OFFSET, which is the row's position in rowid order.
    row.bind(1, static_cast<std::int64_t>(randomIndex(draw, static_cast<std::size_t>(rows))));
    if (!row.step()) {
        return std::nullopt;
    }
    return QuestionRow{row.integer(0),
                       row.text(1),
                       row.text(2),
                       row.text(3),
                       row.integer(4),
                       row.integer(5),
                       static_cast<store::Direction>(row.integer(6))};
}

void QuestionTable::remove(std::int64_t id) {
    database_.prepare("DELETE FROM Test1 WHERE rowid = ?1").bind(1, id).run();
}

} // namespace lexibor::quiz

/*
 * Writes each quiz answer as one Answer row and reads the history back. The kind and direction are
 * stored as their indexes in two fixed arrays, and the form label as a code from the FormLabel
 * table. AnswerLog prepares its three statements once and reuses them, resetting each after use.
 * append resolves the label's code first, then inserts, trying later seconds until a row is taken.
 */
#include "store/answer_log.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace lexibor::store {
namespace {

// A kind's index here is the code stored in Answer.Kind, and forEachAnswer reads codes back by the
// same index.
constexpr std::array<std::string_view, 9> kinds{"General",  "Noun",        "Adjective",
                                                "Verb",     "Preposition", "Pronoun",
                                                "Cardinal", "Ordinal",     "Review"};

// Indexed by the Direction value, 0 to 3.
constexpr std::array<std::string_view, 4> directions{"ru-en", "en-ru", "ru-ru", "num-ru"};

std::int64_t kindCode(std::string_view kind) {
    const auto found = std::ranges::find(kinds, kind);
    // An unknown kind throws before anything is written.
    if (found == kinds.end()) {
        throw StoreError(SQLITE_MISUSE, "unknown quiz kind " + std::string(kind));
    }
    return found - kinds.begin();
}

} // namespace

std::string_view directionText(Direction direction) {
    // at() throws std::out_of_range for a value outside the four directions.
    return directions.at(static_cast<std::size_t>(direction));
}

std::span<const std::string_view> answerKinds() {
    return kinds;
}

AnswerLog::AnswerLog(Database& database)
    : database_(database),
      insert_(database.prepare("INSERT OR IGNORE INTO Answer (Word_ID, AnsweredAt, Kind, "
                               "Direction, Label, Correct, TakenMs) VALUES (?1, ?2, ?3, ?4, ?5, "
                               "?6, ?7)")),
      addLabel_(database.prepare("INSERT OR IGNORE INTO FormLabel (Label) VALUES (?1)")),
      findLabel_(database.prepare("SELECT Code FROM FormLabel WHERE Label = ?1")) {}

std::int64_t AnswerLog::labelCode(std::string_view label) {
    // The label is inserted if it is new and then looked up, so a repeated label gets its existing
    // code.
    addLabel_.bind(1, label).run();
    addLabel_.reset();
    findLabel_.bind(1, label);
    findLabel_.step();
    const std::int64_t code = findLabel_.integer(0);
    findLabel_.reset();
    return code;
}

void AnswerLog::append(const AnswerRecord& answer) {
    const std::int64_t kind = kindCode(answer.kind);
    const std::int64_t label = labelCode(answer.formLabel);
    // Keys are unique per word and second; a later second is taken for a repeat, within a minute.
    for (std::int64_t at = answer.answeredAt; at < answer.answeredAt + 60; ++at) {
        insert_.bind(1, answer.wordId)
            .bind(2, at)
            .bind(3, kind)
            .bind(4, static_cast<std::int64_t>(answer.direction))
            .bind(5, label)
            .bind(6, std::int64_t{answer.right ? 1 : 0})
            .bind(7, std::max<std::int64_t>(answer.takenMs, 0))
            .run();
        insert_.reset();
        if (database_.changes() > 0) {
            return;
        }
    }
    throw StoreError(SQLITE_CONSTRAINT, "the answer could not be kept in the history");
}

void forEachAnswer(const Database& database, const std::function<void(const AnswerRecord&)>& use) {
    Statement rows = database.prepare(
        "SELECT Answer.Word_ID, AnsweredAt, Kind, Direction, FormLabel.Label, Correct, TakenMs "
        "FROM Answer LEFT JOIN FormLabel ON FormLabel.Code = Answer.Label "
        "ORDER BY AnsweredAt, Answer.Word_ID");
    while (rows.step()) {
        const auto kind = static_cast<std::size_t>(rows.integer(2));
        const auto direction = static_cast<std::size_t>(rows.integer(3));
        // An unknown kind code reads back as an empty kind, and an unknown direction as
        // RussianToEnglish.
        use(AnswerRecord{rows.integer(0), kind < kinds.size() ? std::string(kinds[kind]) : "",
                         direction < directions.size() ? static_cast<Direction>(direction)
                                                       : Direction::RussianToEnglish,
                         rows.text(4), rows.integer(5) != 0, rows.integer(6), rows.integer(1)});
    }
}

void forgetAnswers(Database& database, std::int64_t wordId) {
    database.prepare("DELETE FROM Answer WHERE Word_ID = ?1").bind(1, wordId).run();
}

} // namespace lexibor::store

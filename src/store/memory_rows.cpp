/*
 * Reads and writes the review state kept in the Memory table for each word and direction, and
 * picks out the words a session should show. MemoryRows prepares its lookup and its write once on
 * a connection and reuses them on every call. The free functions run one-off queries: words due by
 * a day, their count, the next day anything falls due, words not yet studied in a direction, and
 * per-day tallies. Queries that offer words to a learner skip any word with an empty Russian or
 * English side.
 */
#include "store/memory_rows.h"

namespace lexibor::store {
namespace {

// These are the seven columns in the order memoryRowOf reads them by index. dueWords appends its
// Master columns after them, at indexes 7 to 9.
constexpr std::string_view memoryColumns =
    "Memory.Word_ID, Direction, Stability, Difficulty, FirstReview, LastReview, Due";

MemoryRow memoryRowOf(const Statement& row) {
    return MemoryRow{row.integer(0), static_cast<Direction>(row.integer(1)),
                     row.real(2),    row.real(3),
                     row.integer(4), row.integer(5),
                     row.integer(6)};
}

} // namespace

MemoryRows::MemoryRows(Database& database)
    : find_(database.prepare("SELECT " + std::string(memoryColumns) +
                             " FROM Memory WHERE Word_ID = ?1 AND Direction = ?2")),
      write_(database.prepare("INSERT OR REPLACE INTO Memory (Word_ID, Direction, Stability, "
                              "Difficulty, FirstReview, LastReview, Due) VALUES (?1, ?2, ?3, ?4, "
                              "?5, ?6, ?7)")) {}

std::optional<MemoryRow> MemoryRows::find(std::int64_t wordId, Direction direction) {
    find_.bind(1, wordId).bind(2, static_cast<std::int64_t>(direction));
    std::optional<MemoryRow> row;
    if (find_.step()) {
        row = memoryRowOf(find_);
    }
    // The statement is reset even when no row matched, so the next call can bind and step it
    // again.
    find_.reset();
    return row;
}

void MemoryRows::write(const MemoryRow& row) {
    write_.bind(1, row.wordId)
        .bind(2, static_cast<std::int64_t>(row.direction))
        .bindReal(3, row.stability)
        .bindReal(4, row.difficulty)
        .bind(5, row.firstReview)
        .bind(6, row.lastReview)
        .bind(7, row.due)
        .run();
    write_.reset();
}

std::vector<DueWord> dueWords(const Database& database, std::int64_t day) {
    // The most overdue words come first, ranked by days since the last review divided by
    // stability. On day 100, a word last reviewed on day 95 with stability 1 (5.0) comes before
    // one reviewed on day 90 with stability 5 (2.0). Word id and then direction break ties.
    Statement rows = database.prepare(
        "SELECT " + std::string(memoryColumns) +
        ", Russian, English, WordType FROM Memory INNER JOIN Master ON Master.Word_ID = "
        "Memory.Word_ID WHERE Due <= ?1 AND Russian <> '' AND English <> '' "
        "ORDER BY (?1 - LastReview) / Stability DESC, Memory.Word_ID, Direction");
    rows.bind(1, day);
    std::vector<DueWord> words;
    while (rows.step()) {
        words.push_back({memoryRowOf(rows), rows.text(7), rows.text(8), rows.text(9)});
    }
    return words;
}

std::int64_t countDue(const Database& database, std::int64_t day) {
    // The join and filters match those of dueWords, so for the same day the count equals the
    // number of words that function returns.
    Statement count = database.prepare(
        "SELECT COUNT(*) FROM Memory INNER JOIN Master ON Master.Word_ID = Memory.Word_ID "
        "WHERE Due <= ?1 AND Russian <> '' AND English <> ''");
    count.bind(1, day).step();
    return count.integer(0);
}

std::optional<std::int64_t> nextDueDay(const Database& database, std::int64_t day) {
    Statement next = database.prepare("SELECT MIN(Due) FROM Memory WHERE Due > ?1");
    next.bind(1, day).step();
    // MIN over no rows yields NULL, which means nothing falls due after that day.
    if (next.isNull(0)) {
        return std::nullopt;
    }
    return next.integer(0);
}

std::vector<DueWord> newWords(const Database& database, Direction direction, std::int64_t limit) {
    Statement rows = database.prepare(
        "SELECT Word_ID, Russian, English, WordType FROM Master WHERE Russian <> '' AND "
        "English <> '' AND Word_ID NOT IN (SELECT Word_ID FROM Memory WHERE Direction = ?1) "
        "ORDER BY Word_ID LIMIT ?2");
    rows.bind(1, static_cast<std::int64_t>(direction)).bind(2, limit);
    std::vector<DueWord> words;
    while (rows.step()) {
        // Only the word id and direction are filled in, because the word has no Memory row in this
        // direction yet.
        MemoryRow memory;
        memory.wordId = rows.integer(0);
        memory.direction = direction;
        words.push_back({memory, rows.text(1), rows.text(2), rows.text(3)});
    }
    return words;
}

void forEachMemoryRow(const Database& database, const std::function<void(const MemoryRow&)>& use) {
    Statement rows = database.prepare("SELECT " + std::string(memoryColumns) + " FROM Memory");
    while (rows.step()) {
        use(memoryRowOf(rows));
    }
}

// A word with a Memory row in either direction is left out, so one studied in only one direction
// is not counted.
std::int64_t countWordsWithoutMemory(const Database& database) {
    return database
        .queryInteger("SELECT COUNT(*) FROM Master WHERE Word_ID NOT IN (SELECT Word_ID FROM "
                      "Memory)")
        .value_or(0);
}

// This counts the rows whose first review fell on `day`, which are the words first studied in that
// direction that day.
std::int64_t countFirstReviews(const Database& database, Direction direction, std::int64_t day) {
    Statement count =
        database.prepare("SELECT COUNT(*) FROM Memory WHERE Direction = ?1 AND FirstReview = ?2");
    count.bind(1, static_cast<std::int64_t>(direction)).bind(2, day).step();
    return count.integer(0);
}

} // namespace lexibor::store

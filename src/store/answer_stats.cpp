#include "store/answer_stats.h"

#include "store/answer_log.h"

#include <algorithm>

namespace lexibor::store {
namespace {

std::string kindText(std::int64_t code) {
    const auto kinds = answerKinds();
    return code >= 0 && code < static_cast<std::int64_t>(kinds.size())
               ? std::string(kinds[static_cast<std::size_t>(code)])
               : std::string();
}

std::int64_t kindCode(std::string_view kind) {
    const auto kinds = answerKinds();
    return std::ranges::find(kinds, kind) - kinds.begin();
}

} // namespace

std::vector<AnswerGroup> answerGroups(const Database& database) {
    // Labels are joined to the groups, not to every answer.
    Statement rows = database.prepare(
        "SELECT Day, Kind, FormLabel.Label, Answers, Correct FROM (SELECT AnsweredAt / 86400 AS "
        "Day, Kind, Label, COUNT(*) AS Answers, SUM(Correct) AS Correct FROM Answer "
        "GROUP BY Day, Kind, Label) AS Grouped INNER JOIN FormLabel ON FormLabel.Code = "
        "Grouped.Label ORDER BY Day, Kind, FormLabel.Label");
    std::vector<AnswerGroup> groups;
    while (rows.step()) {
        groups.push_back({rows.integer(0),
                          kindText(rows.integer(1)),
                          rows.text(2),
                          {rows.integer(3), rows.integer(4)}});
    }
    return groups;
}

std::vector<MissedWord> mostMissed(const Database& database, std::string_view kind,
                                   std::string_view label, int limit) {
    Statement rows = database.prepare(
        "SELECT Missed.Word_ID, Master.Russian, Misses FROM (SELECT Word_ID, COUNT(*) AS Misses "
        "FROM Answer WHERE Correct = 0 AND Kind = ?1 AND Label = (SELECT Code FROM FormLabel "
        "WHERE Label = ?2) GROUP BY Word_ID) AS Missed INNER JOIN Master ON Master.Word_ID = "
        "Missed.Word_ID ORDER BY Misses DESC, Missed.Word_ID LIMIT ?3");
    rows.bind(1, kindCode(kind)).bind(2, label).bind(3, std::int64_t{limit});
    std::vector<MissedWord> words;
    while (rows.step()) {
        words.push_back({rows.integer(0), rows.text(1), rows.integer(2)});
    }
    return words;
}

std::vector<DueOnDay> dueForecast(const Database& database, std::int64_t today, int days) {
    Statement rows =
        database.prepare("SELECT MAX(Due, ?1) AS Day, COUNT(*) FROM Memory WHERE Due < ?1 + ?2 "
                         "GROUP BY Day ORDER BY Day");
    rows.bind(1, today).bind(2, std::int64_t{days});
    std::vector<DueOnDay> forecast;
    for (int offset = 0; offset < days; ++offset) {
        forecast.push_back({today + offset, 0});
    }
    while (rows.step()) {
        forecast[static_cast<std::size_t>(rows.integer(0) - today)].words = rows.integer(1);
    }
    return forecast;
}

std::int64_t countWords(const Database& database) {
    return database.queryInteger("SELECT COUNT(*) FROM Master").value_or(0);
}

std::int64_t countWordsReviewed(const Database& database) {
    return database.queryInteger("SELECT COUNT(DISTINCT Word_ID) FROM Memory").value_or(0);
}

} // namespace lexibor::store

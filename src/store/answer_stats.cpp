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

std::vector<DayScore> dailyScores(const Database& database) {
    Statement rows = database.prepare(
        "SELECT AnsweredAt / 86400 AS Day, Kind, COUNT(*), SUM(Correct) FROM Answer "
        "GROUP BY Day, Kind ORDER BY Day, Kind");
    std::vector<DayScore> scores;
    while (rows.step()) {
        scores.push_back(
            {rows.integer(0), kindText(rows.integer(1)), {rows.integer(2), rows.integer(3)}});
    }
    return scores;
}

std::vector<LabelScore> labelScores(const Database& database) {
    Statement rows = database.prepare(
        "SELECT Kind, FormLabel.Label, COUNT(*), SUM(Correct) FROM Answer INNER JOIN FormLabel "
        "ON FormLabel.Code = Answer.Label GROUP BY Kind, Answer.Label "
        "ORDER BY Kind, FormLabel.Label");
    std::vector<LabelScore> scores;
    while (rows.step()) {
        scores.push_back(
            {kindText(rows.integer(0)), rows.text(1), {rows.integer(2), rows.integer(3)}});
    }
    return scores;
}

std::vector<MissedWord> mostMissed(const Database& database, std::string_view kind,
                                   std::string_view label, int limit) {
    Statement rows =
        database.prepare("SELECT Answer.Word_ID, Master.Russian, COUNT(*) AS Misses FROM Answer "
                         "INNER JOIN Master ON Master.Word_ID = Answer.Word_ID "
                         "INNER JOIN FormLabel ON FormLabel.Code = Answer.Label "
                         "WHERE Correct = 0 AND Kind = ?1 AND FormLabel.Label = ?2 "
                         "GROUP BY Answer.Word_ID ORDER BY Misses DESC, Answer.Word_ID LIMIT ?3");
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

Totals totals(const Database& database) {
    return {
        database.queryInteger("SELECT COUNT(*) FROM Master").value_or(0),
        database.queryInteger("SELECT COUNT(DISTINCT Word_ID) FROM Memory").value_or(0),
        database.queryInteger("SELECT COUNT(*) FROM Answer").value_or(0),
        database.queryInteger("SELECT COUNT(DISTINCT AnsweredAt / 86400) FROM Answer").value_or(0)};
}

std::int64_t studyStreak(const Database& database, std::int64_t today) {
    Statement days = database.prepare(
        "SELECT DISTINCT AnsweredAt / 86400 AS Day FROM Answer WHERE AnsweredAt < (?1 + 1) * "
        "86400 ORDER BY Day DESC");
    days.bind(1, today);
    std::int64_t streak = 0;
    std::int64_t expected = today;
    while (days.step()) {
        const std::int64_t day = days.integer(0);
        if (streak == 0 && day == today - 1) {
            expected = day; // a streak not yet extended today still counts
        }
        if (day != expected) {
            break;
        }
        ++streak;
        --expected;
    }
    return streak;
}

} // namespace lexibor::store

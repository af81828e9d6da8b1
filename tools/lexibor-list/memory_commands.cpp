// The commands that read a list's memory and answer history: due, history, stats.

#include "commands.h"
#include "exchange/csv.h"

#include "memory/clock.h"
#include "memory/fsrs.h"
#include "memory/scheduler.h"
#include "stats/progress_figures.h"
#include "store/answer_log.h"
#include "store/list_file.h"
#include "store/memory_rows.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace lexibor::tool {
namespace {

int usage(std::string_view form) {
    std::cerr << "usage: lexibor-list " << form << '\n';
    return 2;
}

// Runs a command's work on the list opened as the program opens it; a failure is one message on
// stderr and exit status 1.
int onList(const std::string& path, const std::function<void(store::Database&)>& work) {
    try {
        store::OpenList list(path);
        work(list.database());
        std::cout.flush();
        if (std::cout) {
            return 0;
        }
        std::cerr << "the output could not be written\n";
    } catch (const store::NewerListError& error) {
        std::cerr << error.what() << '\n';
    } catch (const store::StoreError& error) {
        // Only "in use" is told apart; every other open failure is reported as an invalid list.
        std::cerr << path
                  << (store::classifyOpenError(error) == store::FileCheck::InUse
                          ? " is in use by another program."
                          : " is not a valid vocabulary list.")
                  << '\n';
    }
    return 1;
}

// This formats with the given number of decimals: fixed(0.91234, 4) gives "0.9123".
std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "2026-12-13T08:05:09Z".
std::string utcTimeText(std::int64_t seconds) {
    // dayOf takes milliseconds, hence the * 1000. inDay is the number of seconds since that day's
    // midnight. For example, seconds = 2 * 86'400 + 29'109 gives inDay 29'109, so hours 29'109 /
    // 3600 = 8, minutes 485 % 60 = 5, seconds 9, written "T08:05:09Z".
    const std::int64_t day = memory::dayOf(seconds * 1000);
    const std::int64_t inDay = seconds - day * 86'400;
    char time[16];
    std::snprintf(time, sizeof time, "T%02d:%02d:%02dZ", static_cast<int>(inDay / 3600),
                  static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60));
    return memory::dayText(day) + time;
}

// The day a command's figures are for: today (UTC), or the day of "--on YYYY-MM-DD" after the
// file. Nothing, with the message or usage printed, when the arguments are wrong.
std::optional<std::int64_t> dayArgument(Arguments arguments, std::string_view form) {
    // FILE alone means today, taken from the system clock.
    if (arguments.size() == 1) {
        return memory::dayOf(memory::systemClock()());
    }
    // --on is accepted only directly after FILE, with exactly one value. A date that does not
    // parse prints its own message and yields nothing, which the caller turns into status 2.
    if (arguments.size() == 3 && arguments[1] == "--on") {
        const std::optional<std::int64_t> on = memory::parseDay(arguments[2]);
        if (!on) {
            std::cerr << "'" << arguments[2] << "' is not a date of the form YYYY-MM-DD\n";
        }
        return on;
    }
    // Any other shape of arguments prints the usage and also yields nothing.
    usage(form);
    return std::nullopt;
}

// Whole percent right of answers that are there.
int percentOf(const store::Tally& tally) {
    // A tally with no percentage available is shown as 0.
    return stats::percentRight(tally).value_or(0);
}

} // namespace

int runDue(Arguments arguments) {
    // dayArgument rejects an empty argument list, so arguments[0] below exists whenever it returns
    // a day.
    const std::optional<std::int64_t> on = dayArgument(arguments, "due FILE [--on YYYY-MM-DD]");
    if (!on) {
        return 2;
    }
    const std::int64_t day = *on;
    return onList(arguments[0], [day](store::Database& database) {
        // One scheduler model serves every due word. Each word's recall chance is computed for the
        // requested day, not for its due date.
        const memory::Fsrs fsrs;
        for (const store::DueWord& word : store::dueWords(database, day)) {
            std::cout << word.memory.wordId << '\t' << word.russian << '\t'
                      << store::directionText(word.memory.direction) << '\t'
                      << memory::dayText(word.memory.due) << '\t'
                      << fixed(memory::retrievabilityOn(fsrs, word.memory, day), 4) << '\n';
        }
    });
}

int runHistory(Arguments arguments) {
    if (arguments.size() != 1) {
        return usage("history FILE");
    }
    return onList(arguments[0], [](store::Database& database) {
        const std::vector<std::string> header{"answered_at", "word_id", "kind",    "direction",
                                              "label",       "correct", "taken_ms"};
        std::cout << exchange::csvLine(header);
        store::forEachAnswer(database, [](const store::AnswerRecord& answer) {
            const std::vector<std::string> fields{
                utcTimeText(answer.answeredAt),
                answer.wordId == 0 ? "" : std::to_string(answer.wordId),
                answer.kind,
                std::string(store::directionText(answer.direction)),
                answer.formLabel,
                answer.right ? "1" : "0",
                std::to_string(answer.takenMs)};
            std::cout << exchange::csvLine(fields);
        });
    });
}

int runStats(Arguments arguments) {
    const std::optional<std::int64_t> on = dayArgument(arguments, "stats FILE [--on YYYY-MM-DD]");
    if (!on) {
        return 2;
    }
    return onList(arguments[0], [day = *on](store::Database& database) {
        // All figures are gathered once for the day; the streak and totals below come from this
        // single gathering.
        const stats::ProgressFigures figures = stats::gatherFigures(database, memory::Fsrs(), day);
        const stats::Totals& totals = figures.totals;
        for (const auto& [name, value] : {std::pair{"words", totals.words},
                                          {"words reviewed", totals.wordsReviewed},
                                          {"answers", totals.answers},
                                          {"study days", totals.studyDays},
                                          {"streak", totals.streak}}) {
            std::cout << "total\t" << name << '\t' << value << '\n';
        }
        for (const stats::KindHistory& kind : figures.kinds) {
            std::cout << "kind\t" << kind.kind << '\t' << kind.total.answers << '\t'
                      << kind.total.right << '\t' << percentOf(kind.total) << '\n';
        }
        // At most ten cells are printed, in the order weakestCells returns them.
        for (const stats::WeakCell& cell : stats::weakestCells(figures, 10)) {
            std::cout << "cell\t" << cell.layout().kind << '\t' << cell.label() << '\t'
                      << cell.tally.answers << '\t' << cell.tally.right << '\t'
                      << percentOf(cell.tally) << '\n';
        }
    });
}

} // namespace lexibor::tool

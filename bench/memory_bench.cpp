// The answer history and the memory on a 100,000-word list with 1,000,000 answers, against the
// bare engine doing the same work:
//   due      the due words, least recalled first, with their chance of recall (about a tenth of
//            200,000 memory rows), against the bare engine stepping through the same indexed
//            query (goal: at most 2 times);
//   answer   keeping one answer (history row and memory of the word) in a transaction of its own,
//            as a quiz does, against the bare engine running the same inserts and commit; the
//            commit waits for the disk, so the goal of 1 ms is judged on
//   write    the same inside a pending transaction: the writing without the disk's wait;
//   open     opening the list, against opening the same list without history (1.1 times).
// It also prints how much the file grew per answer (goal: at most 40 bytes).

#include "memory/clock.h"
#include "memory/scheduler.h"
#include "quiz/quiz_session.h"
#include "store/answer_log.h"
#include "store/list_file.h"
#include "store/memory_rows.h"
#include "store/schema.h"
#include "store/sqlite.h"

#include "comparison.h"
#include "sequence.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace lexibor;

// Word keys run from 1 to listWords, and the history, the memory rows and both answer loops below
// wrap their keys into that range with `% listWords + 1`.
constexpr int listWords = 100'000;
constexpr int historyAnswers = 1'000'000;
// A day number: it is multiplied by 86,400 to get seconds, and that same scale is used for the
// answers' times here and in the answer loops.
constexpr std::int64_t firstDay = 20'000;         // 2024-10-04
// Memory rows have their last review at firstDay+0..79 and come due 1 to 500 days later. For
// example, last = firstDay+10 with a gap of 50 is due at firstDay+61, which is on or before this
// day, so that row is due.
constexpr std::int64_t reviewDay = firstDay + 90; // about a tenth of the memory is due
constexpr std::array<std::string_view, 8> labels{
    "Noun", "Perfective Verb", "Adjective", "In English", "Genitive Singular",
    "Я",    "Feminine Dative", "Usage"};

// One prepared insert is rebound for each of the listWords rows and reset after each run. Every
// word is a 'Noun' with non-empty Russian and English, so the due query's filter on empty text
// drops none of them.
void addWords(store::Database& database) {
    store::Statement insert =
        database.prepare("INSERT INTO Master (Russian, English, WordType) VALUES (?1, ?2, 'Noun')");
    for (int number = 1; number <= listWords; ++number) {
        insert.bind(1, "слово" + std::to_string(number))
            .bind(2, "word " + std::to_string(number))
            .run();
        insert.reset();
    }
}

// Each draw makes one answer. The word is draw % listWords + 1, the direction is the next digit's
// parity, the label is draw / 7 mod 8, the answer is right unless draw is a multiple of 5, and it
// took draw % 9000 ms. For example, draw 1,234,567 gives word 34,568, direction value 0, label
// "Feminine Dative", right, and 1,567 ms. Answers are 7 s apart from firstDay.
void addAnswers(store::Database& database) {
    store::AnswerLog log(database);
    bench::Sequence sequence;
    const std::int64_t start = firstDay * 86'400;
    for (int number = 0; number < historyAnswers; ++number) {
        const std::uint64_t draw = sequence.next();
        log.append({static_cast<std::int64_t>(draw % listWords) + 1, "General",
                    static_cast<store::Direction>(draw / listWords % 2),
                    std::string(labels[draw / 7 % labels.size()]), draw % 5 != 0,
                    static_cast<std::int64_t>(draw % 9000), start + number * 7});
    }
}

// Two rows per word, one for each direction, make 200,000. For example, draw 12,345 gives last =
// firstDay+25, stability 1 + 154/10 = 16.4, and due = last + 1 + 263 = firstDay+289. Difficulty is
// always 5.0 and the first review is always firstDay.
void addMemory(store::Database& database) {
    store::MemoryRows rows(database);
    bench::Sequence sequence;
    for (int word = 1; word <= listWords; ++word) {
        for (const auto direction :
             {store::Direction::RussianToEnglish, store::Direction::EnglishToRussian}) {
            const std::uint64_t draw = sequence.next();
            const std::int64_t last = firstDay + static_cast<std::int64_t>(draw % 80);
            const double stability = 1.0 + static_cast<double>(draw / 80 % 1000) / 10.0;
            rows.write({word, direction, stability, 5.0, firstDay, last,
                        last + 1 + static_cast<std::int64_t>(draw / 7 % 500)});
        }
    }
}

// Construction order: the words are saved, the plain copy is made, the answers are saved (and the
// growth is measured), then the memory rows are saved. Each step opens and saves the list on its
// own.
struct Fixtures {
    Fixtures() {
        std::string pattern = (fs::temp_directory_path() / "lexibor-bench-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so it needs the string's writable buffer.
        folder = ::mkdtemp(pattern.data());
        store::buildNewList(withHistory());
        {
            store::OpenList list(withHistory());
            addWords(list.database());
            list.save();
        }
        // The copy is taken before answers and memory rows are added, so the "open" pair measures
        // what both of them add.
        fs::copy_file(withHistory(), withoutHistory());
        // Measured after the words are saved, so the growth counted below comes only from the
        // answers.
        const auto before = fs::file_size(withHistory());
        {
            store::OpenList list(withHistory());
            addAnswers(list.database());
            list.save();
        }
        // For example, a file that grows by 35,000,000 bytes over 1,000,000 answers gives 35 bytes
        // per answer.
        bytesPerAnswer = static_cast<double>(fs::file_size(withHistory()) - before) /
                         static_cast<double>(historyAnswers);
        store::OpenList list(withHistory());
        addMemory(list.database());
        list.save();
    }
    Fixtures(const Fixtures&) = delete;
    Fixtures& operator=(const Fixtures&) = delete;
    ~Fixtures() { fs::remove_all(folder); }

    fs::path withHistory() const { return folder / "history.mdb"; }
    fs::path withoutHistory() const { return folder / "plain.mdb"; }

    fs::path folder;
    double bytesPerAnswer = 0.0;
};

// Not const because main reads bytesPerAnswer. The first call builds everything, and main makes
// that call before any benchmark runs, so the build is never timed.
Fixtures& fixtures() {
    static Fixtures made;
    return made;
}

// The list is opened outside the timed loop. Summing the chance of recall over every due word
// makes each result be used.
void dueOurs(benchmark::State& state) {
    store::OpenList list(fixtures().withHistory());
    const memory::Fsrs fsrs;
    for (auto _ : state) {
        double recall = 0.0;
        for (const store::DueWord& word : store::dueWords(list.database(), reviewDay)) {
            recall += memory::retrievabilityOn(fsrs, word.memory, reviewDay);
        }
        benchmark::DoNotOptimize(recall);
    }
}

// The query is prepared inside the loop, so its preparation is timed as well. Columns 7 to 9 are
// fetched as text so that the text reads done by dueWords are matched.
void dueBare(benchmark::State& state) {
    store::OpenList list(fixtures().withHistory());
    sqlite3* handle = list.database().handle();
    for (auto _ : state) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(
            handle,
            "SELECT Memory.Word_ID, Direction, Stability, Difficulty, FirstReview, LastReview, "
            "Due, Russian, English, WordType FROM Memory INNER JOIN Master ON Master.Word_ID = "
            "Memory.Word_ID WHERE Due <= ?1 AND Russian <> '' AND English <> '' "
            "ORDER BY (?1 - LastReview) / Stability DESC, Memory.Word_ID, Direction",
            -1, &query, nullptr);
        sqlite3_bind_int64(query, 1, reviewDay);
        std::int64_t keys = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            keys += sqlite3_column_int64(query, 0);
            benchmark::DoNotOptimize(sqlite3_column_text(query, 7));
            benchmark::DoNotOptimize(sqlite3_column_text(query, 8));
            benchmark::DoNotOptimize(sqlite3_column_text(query, 9));
        }
        sqlite3_finalize(query);
        benchmark::DoNotOptimize(keys);
    }
}

// Each answer goes to a word of its own, in a transaction of its own as in a quiz, or inside the
// list's pending transaction.
void keepAnswers(benchmark::State& state, bool ownTransaction) {
    store::OpenList list(fixtures().withHistory());
    // Ends the list's pending transaction, so each answer's own transaction commits to disk.
    // Without this, every write stays in the pending one.
    if (ownTransaction) {
        list.database().execute("COMMIT");
    }
    // Milliseconds, one hour into reviewDay.
    std::int64_t now = (reviewDay * 86'400 + 3'600) * 1000;
    // The session's clock reads `now`, so adding 2,000 below puts each answer 2 s after its
    // question was shown.
    quiz::QuizSession session(list.database(), "General", 1,
                              quiz::AnswerKeeping{[&now] { return now; }, [] { return 0.5; }});
    std::int64_t word = 0;
    for (auto _ : state) {
        session.questionShown();
        now += 2'000;
        session.recordAnswer({.wordId = word++ % listWords + 1,
                              .label = "Noun",
                              .translation = true,
                              .question = "слово",
                              .response = "word",
                              .expected = "word",
                              .right = true});
    }
}

// Both statements are prepared once, before the timed loop. Apart from the key and the time, every
// answer and memory row uses the same fixed values, and the memory row is due seven days after
// reviewDay.
void insertAnswers(benchmark::State& state, bool ownTransaction) {
    store::OpenList list(fixtures().withHistory());
    if (ownTransaction) {
        list.database().execute("COMMIT");
    }
    sqlite3* handle = list.database().handle();
    sqlite3_stmt* answer = nullptr;
    sqlite3_stmt* memory = nullptr;
    sqlite3_prepare_v2(handle,
                       "INSERT INTO Answer (Word_ID, AnsweredAt, Kind, Direction, Label, Correct, "
                       "TakenMs) VALUES (?1, ?2, 0, 0, 1, 1, 2000)",
                       -1, &answer, nullptr);
    sqlite3_prepare_v2(handle,
                       "INSERT OR REPLACE INTO Memory (Word_ID, Direction, Stability, Difficulty, "
                       "FirstReview, LastReview, Due) VALUES (?1, 0, 7.3, 2.1, ?2, ?2, ?2 + 7)",
                       -1, &memory, nullptr);
    std::int64_t word = 0;
    // Seconds, advanced by 2 per answer to match the 2 s between question and answer in
    // keepAnswers.
    std::int64_t at = reviewDay * 86'400 + 3'600;
    for (auto _ : state) {
        const std::int64_t key = word++ % listWords + 1;
        // BEGIN and COMMIT are issued per answer only in the answer pair; the write pair leaves
        // everything in the transaction that was already pending.
        if (ownTransaction) {
            sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
        }
        sqlite3_bind_int64(answer, 1, key);
        sqlite3_bind_int64(answer, 2, at += 2);
        sqlite3_step(answer);
        sqlite3_reset(answer);
        sqlite3_bind_int64(memory, 1, key);
        sqlite3_bind_int64(memory, 2, reviewDay);
        sqlite3_step(memory);
        sqlite3_reset(memory);
        if (ownTransaction) {
            sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_finalize(answer);
    sqlite3_finalize(memory);
}

void answerOurs(benchmark::State& state) {
    keepAnswers(state, true);
}
void answerBare(benchmark::State& state) {
    insertAnswers(state, true);
}
void writeOurs(benchmark::State& state) {
    keepAnswers(state, false);
}
void writeBare(benchmark::State& state) {
    insertAnswers(state, false);
}

// Each iteration opens and then destroys the list, so closing it is timed along with opening it.
void openWithHistory(benchmark::State& state) {
    for (auto _ : state) {
        store::OpenList list(fixtures().withHistory());
        benchmark::DoNotOptimize(&list);
    }
}

void openWithoutHistory(benchmark::State& state) {
    for (auto _ : state) {
        store::OpenList list(fixtures().withoutHistory());
        benchmark::DoNotOptimize(&list);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::cout << "Making a 100,000-word list with 1,000,000 answers …\n";
    // Flushed so the message appears before the long build that the next line starts.
    std::cout.flush();
    // This first call builds the fixtures before runComparisons starts timing anything.
    const double bytes = fixtures().bytesPerAnswer;
    const int status =
        lexibor::bench::runComparisons(argc, argv,
                                       {{"due", 2.0, dueOurs, dueBare},
                                        {"answer", 2.0, answerOurs, answerBare},
                                        {"write", 2.0, writeOurs, writeBare},
                                        {"open", 1.1, openWithHistory, openWithoutHistory}});
    // Printed after the ratios, using the growth measured while building.
    std::cout << "file growth per answer: " << bytes << " bytes (goal at most 40, "
              << (bytes <= 40.0 ? "met" : "MISSED") << ")\n";
    return status;
}

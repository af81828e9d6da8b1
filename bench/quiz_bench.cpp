// BuildQuiz against the bare engine: setting up each quiz's question set on lists of 100,000 and
// 1,000,000 words with every option on (the save before the quiz, Test1 built in its own
// transaction, the count, the scratch tables dropped and the list's transaction begun again),
// beside the bare SQLite API running the same statements from ready-made text. Goal: at most 1.5
// times the bare time.

#include "quiz/question_set.h"
#include "quiz/quiz_round.h"
#include "store/list_file.h"
#include "store/schema.h"
#include "store/word_rows.h"

#include "bench_lists.h"
#include "comparison.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace lexibor;
using quiz::QuizKind;

// Four nouns, two adjectives, two verbs, a preposition and an adverb in every ten words.
std::string_view classOf(int number) {
    static constexpr std::string_view classes[] = {"Noun",        "Noun",      "Noun", "Noun",
                                                   "Adjective",   "Adjective", "Verb", "Verb",
                                                   "Preposition", "Adverb"};
    return classes[number % 10];
}

store::FieldValue sampleValue(const store::Column& column, int number) {
    if (column.kind == store::ColumnKind::Text) {
        return "форма" + std::to_string(number);
    }
    // Every verb aspect and every adjective type occurs.
    return std::int64_t{number % (column.name == "Perfect" ? 5 : 3)};
}

store::WordRow sampleWord(int number) {
    const std::string wordType(classOf(number));
    store::WordRow word{
        0, "слово" + std::to_string(number), "word " + std::to_string(number), wordType, {}};
    if (const store::TableDefinition* table = store::detailTableFor(wordType)) {
        for (const store::Column& column : table->columns) {
            if (column.kind != store::ColumnKind::Key) {
                word.details.push_back({&column, sampleValue(column, number)});
            }
        }
    }
    return word;
}

// The list of `Words` words, built once and held open as the program holds it.
template <int Words> store::OpenList& openList() {
    static store::OpenList& list = []() -> store::OpenList& {
        const fs::path path = bench::runFolder() / ("words" + std::to_string(Words) + ".mdb");
        bench::buildList(path, Words, sampleWord);
        static store::OpenList opened(path);
        return opened;
    }();
    return list;
}

quiz::QuizOptions everyOptionOn() {
    quiz::QuizOptions options;   // every switch defaults to on
    options.set("MasTest", "1"); // and the general quiz offers its pronoun choices
    return options;
}

template <QuizKind kind, int Words> void buildQuizOurs(benchmark::State& state) {
    store::OpenList& list = openList<Words>();
    const quiz::QuizOptions options = everyOptionOn();
    for (auto _ : state) {
        quiz::QuizRound round(list);
        benchmark::DoNotOptimize(round.build(kind, options));
    }
}

void execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::abort();
    }
}

void runBare(sqlite3* database, const quiz::QuizStatement& statement) {
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(database, statement.sql.c_str(), -1, &prepared, nullptr);
    for (std::size_t i = 0; i < statement.texts.size(); ++i) {
        sqlite3_bind_text(prepared, static_cast<int>(i + 1), statement.texts[i].c_str(), -1,
                          SQLITE_STATIC);
    }
    while (sqlite3_step(prepared) == SQLITE_ROW) {
    }
    if (sqlite3_finalize(prepared) != SQLITE_OK) {
        std::abort();
    }
}

template <QuizKind kind, int Words> void buildQuizBare(benchmark::State& state) {
    sqlite3* database = openList<Words>().database().handle();
    const quiz::QuizStatements statements = quiz::questionSetStatements(kind, everyOptionOn());
    for (auto _ : state) {
        execute(database, "DROP TABLE IF EXISTS Test1; COMMIT; BEGIN");
        for (const quiz::QuizStatement& statement : statements) {
            runBare(database, statement);
        }
        execute(database, "COMMIT");
        runBare(database, {"SELECT Count(Question) FROM Test1", {}});
        execute(database, "DROP TABLE IF EXISTS Test1; DROP TABLE IF EXISTS Guess; "
                          "DROP TABLE IF EXISTS ProGuess; DROP TABLE IF EXISTS Pronoun; BEGIN");
    }
}

constexpr int hundredThousand = 100'000;
constexpr int million = 1'000'000;

// A quiz of a few milliseconds gets more repetitions, so that one run decides its goal.
template <QuizKind kind, int Words>
bench::Comparison comparison(const char* name, int repetitions = 3) {
    return {std::string("BuildQuiz ") + name + (Words == million ? " 1M" : " 100k"), 1.5,
            buildQuizOurs<kind, Words>, buildQuizBare<kind, Words>, repetitions};
}

} // namespace

int main(int argc, char** argv) {
    return bench::runComparisons(argc, argv,
                                 {comparison<QuizKind::General, hundredThousand>("General"),
                                  comparison<QuizKind::Noun, hundredThousand>("Noun"),
                                  comparison<QuizKind::Adjective, hundredThousand>("Adjective"),
                                  comparison<QuizKind::Verb, hundredThousand>("Verb"),
                                  comparison<QuizKind::Preposition, hundredThousand>("Preposition"),
                                  comparison<QuizKind::Pronoun, hundredThousand>("Pronoun", 15),
                                  comparison<QuizKind::General, million>("General"),
                                  comparison<QuizKind::Noun, million>("Noun"),
                                  comparison<QuizKind::Adjective, million>("Adjective"),
                                  comparison<QuizKind::Verb, million>("Verb"),
                                  comparison<QuizKind::Preposition, million>("Preposition"),
                                  comparison<QuizKind::Pronoun, million>("Pronoun", 15)});
}

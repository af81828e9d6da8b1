// BuildQuiz against the bare engine: setting up each quiz's question set on a 100,000-word list
// with every option on (the save before the quiz, Test1 built in its own transaction, the count,
// the scratch tables dropped and the list's transaction begun again), beside the bare SQLite API
// running the same statements from ready-made text. Goal: at most 1.5 times the bare time.

#include "quiz/question_set.h"
#include "quiz/quiz_round.h"
#include "store/list_file.h"
#include "store/schema.h"
#include "store/word_rows.h"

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

constexpr int listWords = 100'000;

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

// The list, built once in a temporary folder and held open as the program holds it.
struct Fixture {
    Fixture() {
        std::string pattern = (fs::temp_directory_path() / "lexibor-quiz-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        const fs::path path = folder / "words.mdb";
        store::buildNewList(path);
        list.emplace(path);
        store::WordWriter writer(list->database());
        for (int number = 0; number < listWords; ++number) {
            writer.add(sampleWord(number));
        }
        list->save();
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture() {
        list.reset();
        fs::remove_all(folder);
    }

    fs::path folder;
    std::optional<store::OpenList> list;
};

store::OpenList& openList() {
    static Fixture fixture;
    return *fixture.list;
}

quiz::QuizOptions everyOptionOn() {
    quiz::QuizOptions options;   // every switch defaults to on
    options.set("MasTest", "1"); // and the general quiz offers its pronoun choices
    return options;
}

template <QuizKind kind> void buildQuizOurs(benchmark::State& state) {
    store::OpenList& list = openList();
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

template <QuizKind kind> void buildQuizBare(benchmark::State& state) {
    sqlite3* database = openList().database().handle();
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

template <QuizKind kind> bench::Comparison comparison(const char* name) {
    return {std::string("BuildQuiz ") + name, 1.5, buildQuizOurs<kind>, buildQuizBare<kind>};
}

} // namespace

int main(int argc, char** argv) {
    return bench::runComparisons(
        argc, argv,
        {comparison<QuizKind::General>("General"), comparison<QuizKind::Noun>("Noun"),
         comparison<QuizKind::Adjective>("Adjective"), comparison<QuizKind::Verb>("Verb"),
         comparison<QuizKind::Preposition>("Preposition"),
         comparison<QuizKind::Pronoun>("Pronoun")});
}

// The list store against the bare engine doing the same work:
//   merge       merging a 100,000-word list into a 1,000-word list, against one INSERT … SELECT
//               per table (goal: at most 3 times the bare time);
//   check+open  checking and opening a list, against one keyed open and query (2.5 times);
//   build       building a new list, against running the same schema statements (1.5 times).
// Each pair runs as two benchmarks, "<name>/ours" and "<name>/bare"; the ratios follow at the end.

#include "store/connection_setup.h"
#include "store/list_file.h"
#include "store/schema.h"
#include "store/sqlite.h"
#include "store/word_rows.h"

#include "comparison.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace lexibor::store;

constexpr int bigListWords = 100'000;
constexpr int smallListWords = 1'000;

FieldValue sampleValue(const Column& column, int number) {
    if (column.kind == ColumnKind::Text) {
        return "форма" + std::to_string(number);
    }
    return std::int64_t{number % 3};
}

// A word of each class in turn, with a detail row whose every text column holds a form.
WordRow sampleWord(int number) {
    static constexpr std::string_view classes[] = {"Noun", "Verb", "Adjective", "Preposition"};
    const std::string wordType(classes[number % 4]);
    WordRow word{
        0, "слово" + std::to_string(number), "word " + std::to_string(number), wordType, {}};
    const TableDefinition& table = *detailTableFor(wordType);
    for (const Column& column : table.columns) {
        if (column.kind != ColumnKind::Key) {
            word.details.push_back({&column, sampleValue(column, number)});
        }
    }
    return word;
}

void buildFilledList(const fs::path& path, int words) {
    buildNewList(path);
    OpenList list(path);
    WordWriter writer(list.database());
    for (int number = 0; number < words; ++number) {
        writer.add(sampleWord(number));
    }
    list.save();
}

// The fixture lists, made once in a temporary folder that is removed at exit.
struct Fixtures {
    Fixtures() {
        std::string pattern = (fs::temp_directory_path() / "lexibor-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        buildFilledList(bigList(), bigListWords);
        buildFilledList(smallList(), smallListWords);
    }
    Fixtures(const Fixtures&) = delete;
    Fixtures& operator=(const Fixtures&) = delete;
    ~Fixtures() { fs::remove_all(folder); }

    fs::path bigList() const { return folder / "big.mdb"; }
    fs::path smallList() const { return folder / "small.mdb"; }
    fs::path workFile() const { return folder / "work.mdb"; }

    fs::path folder;
};

const Fixtures& fixtures() {
    static const Fixtures made;
    return made;
}

// A fresh copy of the small list to merge into; called outside the timed part.
fs::path freshMergeTarget() {
    const Fixtures& files = fixtures();
    fs::copy_file(files.smallList(), files.workFile(), fs::copy_options::overwrite_existing);
    return files.workFile();
}

// A keyed connection with the collation the list's columns are declared with, and nothing else.
Database bareConnection(const fs::path& path, Database::Mode mode) {
    Database database(path, mode, kListKey);
    registerListFunctions(database.handle());
    return database;
}

void mergeOurs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<OpenList> list(std::in_place, freshMergeTarget());
        state.ResumeTiming();
        benchmark::DoNotOptimize(list->merge(fixtures().bigList()));
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}

std::string dataColumns(const TableDefinition& table) {
    std::string columns;
    for (const Column& column : table.columns) {
        if (column.kind != ColumnKind::Key && column.kind != ColumnKind::AutoKey) {
            columns += ", " + std::string(column.name);
        }
    }
    return columns;
}

void mergeBare(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Database> database(
            std::in_place, bareConnection(freshMergeTarget(), Database::Mode::ReadWrite));
        state.ResumeTiming();
        Statement attach = database->prepare("ATTACH DATABASE ?1 AS other KEY ?2");
        attach.bind(1, fixtures().bigList().string()).bind(2, kListKey).run();
        const std::int64_t base =
            database->queryInteger("SELECT MAX(Word_ID) FROM main.Master").value_or(0);
        database->execute("BEGIN");
        for (const TableDefinition& table : listTables().first(5)) {
            const std::string name(table.name);
            const std::string columns = dataColumns(table);
            database
                ->prepare("INSERT INTO main." + name + " (Word_ID" + columns +
                          ") SELECT Word_ID + ?1" + columns + " FROM other." + name)
                .bind(1, base)
                .run();
        }
        database->execute("COMMIT");
        database->execute("DETACH DATABASE other");
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
}

void checkAndOpenOurs(benchmark::State& state) {
    const fs::path list = fixtures().bigList();
    for (auto _ : state) {
        if (checkListFile(list) != FileCheck::Valid) {
            state.SkipWithError("the fixture is not a list");
            break;
        }
        OpenList open(list);
        benchmark::DoNotOptimize(open.database().handle());
    }
}

void checkAndOpenBare(benchmark::State& state) {
    const fs::path list = fixtures().bigList();
    for (auto _ : state) {
        Database database(list, Database::Mode::ReadWrite, kListKey);
        Statement version = database.prepare("SELECT Version FROM Settings");
        benchmark::DoNotOptimize(version.step());
    }
}

// Removes the list made by the last iteration, outside the timed part.
void removeWorkFile(benchmark::State& state) {
    state.PauseTiming();
    fs::remove(fixtures().workFile());
    state.ResumeTiming();
}

void buildOurs(benchmark::State& state) {
    for (auto _ : state) {
        removeWorkFile(state);
        buildNewList(fixtures().workFile());
    }
}

void buildBare(benchmark::State& state) {
    const std::vector<std::string> statements = buildStatements();
    for (auto _ : state) {
        removeWorkFile(state);
        Database database = bareConnection(fixtures().workFile(), Database::Mode::Create);
        database.execute("BEGIN");
        for (const std::string& statement : statements) {
            database.execute(statement);
        }
        database.execute("COMMIT");
    }
}

const std::vector<lexibor::bench::Comparison> comparisons{
    {"merge", 3.0, mergeOurs, mergeBare},
    {"check+open", 2.5, checkAndOpenOurs, checkAndOpenBare},
    {"build", 1.5, buildOurs, buildBare},
};

} // namespace

int main(int argc, char** argv) {
    return lexibor::bench::runComparisons(argc, argv, comparisons);
}

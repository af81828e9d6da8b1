// The list store against the bare engine doing the same work, on lists of 100,000 and
// 1,000,000 words:
//   merge       merging the list into a 1,000-word list, against one INSERT … SELECT per table
//               (goal: at most 1.5 times the bare time);
//   check+open  checking and opening a list, against one keyed open and query (1.2 times);
//   import      `lexibor-list import` of the words from a CSV file into an empty list, against
//               opening the list and the same inserts from values at hand in one transaction
//               (1.5 times); the peak memory of the import is shown as peak_MB (goal: at most
//               64 MB);
//   build       building a new list, against running the same schema statements (1.5 times).
// Each pair runs as two benchmarks, "<name>/ours" and "<name>/bare"; the ratios follow at the end.

#include "store/connection_setup.h"
#include "store/list_file.h"
#include "store/schema.h"
#include "store/sqlite.h"
#include "store/word_rows.h"

#include "bench_lists.h"
#include "comparison.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace lexibor::store;
using lexibor::bench::runFolder;

constexpr int smallListWords = 1'000;
// The bulk work's page cache, given to the bare engine too: both sides hold the same pages.
constexpr std::string_view bulkCache = "PRAGMA cache_size = -16384";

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

std::string sizeName(int words) {
    return words >= 1'000'000 ? std::to_string(words / 1'000'000) + "M"
                              : std::to_string(words / 1'000) + "k";
}

// A list of `words` sample words, made the first time it is asked for.
const fs::path& sampleList(int words) {
    static std::map<int, fs::path> made;
    auto [found, added] = made.try_emplace(words, runFolder() / (sizeName(words) + ".mdb"));
    if (added) {
        lexibor::bench::buildList(found->second, words, sampleWord);
    }
    return found->second;
}

fs::path workFile() {
    return runFolder() / "work.mdb";
}

// An empty list, made once, copied before each run that fills one.
const fs::path& emptyList() {
    static const fs::path path = [] {
        const fs::path file = runFolder() / "empty.mdb";
        buildNewList(file);
        return file;
    }();
    return path;
}

fs::path freshCopyOf(const fs::path& list) {
    fs::copy_file(list, workFile(), fs::copy_options::overwrite_existing);
    return workFile();
}

// A keyed connection with the collation the list's columns are declared with, and nothing else.
Database bareConnection(const fs::path& path, Database::Mode mode) {
    Database database(path, mode, kListKey);
    registerListFunctions(database.handle());
    return database;
}

template <int Words> void mergeOurs(benchmark::State& state) {
    const fs::path& other = sampleList(Words);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<OpenList> list(std::in_place, freshCopyOf(sampleList(smallListWords)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(list->merge(other));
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

template <int Words> void mergeBare(benchmark::State& state) {
    const fs::path& other = sampleList(Words);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Database> database(
            std::in_place,
            bareConnection(freshCopyOf(sampleList(smallListWords)), Database::Mode::ReadWrite));
        state.ResumeTiming();
        database->execute(bulkCache);
        Statement attach = database->prepare("ATTACH DATABASE ?1 AS other KEY ?2");
        attach.bind(1, other.string()).bind(2, kListKey).run();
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

template <int Words> void checkAndOpenOurs(benchmark::State& state) {
    const fs::path& list = sampleList(Words);
    for (auto _ : state) {
        CheckedListFile checked(list);
        if (checked.verdict() != FileCheck::Valid) {
            state.SkipWithError("the fixture is not a list");
            break;
        }
        OpenList open(std::move(checked));
        benchmark::DoNotOptimize(open.database().handle());
    }
}

template <int Words> void checkAndOpenBare(benchmark::State& state) {
    const fs::path& list = sampleList(Words);
    for (auto _ : state) {
        Database database(list, Database::Mode::ReadWrite, kListKey);
        Statement version = database.prepare("SELECT Version FROM Settings");
        benchmark::DoNotOptimize(version.step());
    }
}

// Russian, English, WordType and every detail column once, as `lexibor-list export` writes them.
std::vector<const Column*> csvColumns() {
    std::vector<const Column*> columns;
    for (const TableDefinition& table : listTables().subspan(1, 4)) {
        for (const Column& column : table.columns) {
            const bool listed = std::any_of(columns.begin(), columns.end(), [&](const Column* c) {
                return c->name == column.name;
            });
            if (column.kind != ColumnKind::Key && !listed) {
                columns.push_back(&column);
            }
        }
    }
    return columns;
}

std::string csvCell(const WordRow& word, const Column* column) {
    for (const DetailField& field : word.details) {
        if (field.column->name == column->name) {
            if (const auto* text = std::get_if<std::string>(&field.value)) {
                return *text;
            }
            return std::to_string(std::get<std::int64_t>(field.value));
        }
    }
    return "";
}

// The sample words as a CSV file, made the first time it is asked for.
const fs::path& sampleCsv(int words) {
    static std::map<int, fs::path> made;
    auto [found, added] = made.try_emplace(words, runFolder() / (sizeName(words) + ".csv"));
    if (added) {
        const std::vector<const Column*> columns = csvColumns();
        std::ofstream out(found->second, std::ios::binary);
        out << "Russian,English,WordType";
        for (const Column* column : columns) {
            out << ',' << column->name;
        }
        out << "\r\n";
        for (int number = 0; number < words; ++number) {
            const WordRow word = sampleWord(number);
            out << word.russian << ',' << word.english << ',' << word.wordType;
            for (const Column* column : columns) {
                out << ',' << csvCell(word, column);
            }
            out << "\r\n";
        }
    }
    return found->second;
}

// Runs the program to its end and returns its peak resident memory in bytes.
long runForPeakMemory(const std::vector<std::string>& command) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> arguments;
        for (const std::string& argument : command) {
            arguments.push_back(const_cast<char*>(argument.c_str()));
        }
        arguments.push_back(nullptr);
        if (std::freopen("/dev/null", "w", stdout) == nullptr) {
            _exit(126);
        }
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::abort();
    }
    return usage.ru_maxrss * 1024;
}

template <int Words> void importOurs(benchmark::State& state) {
    const fs::path& csv = sampleCsv(Words);
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path list = freshCopyOf(emptyList());
        state.ResumeTiming();
        peak = std::max(peak, runForPeakMemory({LEXIBOR_LIST_TOOL, "import", list, csv}));
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

// The same words inserted as they are made, each row by one prepared statement. Opening the
// list is timed too: the import cannot write to a list without deriving its key, the costliest
// step of an open, and neither can the bare engine.
template <int Words> void importBare(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path list = freshCopyOf(emptyList());
        state.ResumeTiming();
        Database database = bareConnection(list, Database::Mode::ReadWrite);
        database.execute(bulkCache);
        Statement master =
            database.prepare("INSERT INTO Master (Russian, English, WordType) VALUES (?1, ?2, ?3)");
        std::map<std::string, Statement> details;
        for (const TableDefinition& table : listTables().subspan(1, 4)) {
            std::string values = "?1";
            for (std::size_t i = 2; i <= table.columns.size(); ++i) {
                values += ", ?" + std::to_string(i);
            }
            details.emplace(std::string(table.name),
                            database.prepare("INSERT INTO " + std::string(table.name) +
                                             " (Word_ID" + dataColumns(table) + ") VALUES (" +
                                             values + ")"));
        }
        database.execute("BEGIN");
        for (int number = 0; number < Words; ++number) {
            const WordRow word = sampleWord(number);
            master.bind(1, word.russian).bind(2, word.english).bind(3, word.wordType).run();
            master.reset();
            Statement& detail = details.at(word.wordType);
            detail.bind(1, database.lastInsertId());
            for (std::size_t i = 0; i < word.details.size(); ++i) {
                const int index = static_cast<int>(i) + 2;
                if (const auto* text = std::get_if<std::string>(&word.details[i].value)) {
                    detail.bind(index, *text);
                } else {
                    detail.bind(index, std::get<std::int64_t>(word.details[i].value));
                }
            }
            detail.run();
            detail.reset();
        }
        database.execute("COMMIT");
    }
}

// Removes the list made by the last iteration, outside the timed part.
void removeWorkFile(benchmark::State& state) {
    state.PauseTiming();
    fs::remove(workFile());
    state.ResumeTiming();
}

void buildOurs(benchmark::State& state) {
    for (auto _ : state) {
        removeWorkFile(state);
        buildNewList(workFile());
    }
}

void buildBare(benchmark::State& state) {
    const std::vector<std::string> statements = buildStatements();
    for (auto _ : state) {
        removeWorkFile(state);
        Database database = bareConnection(workFile(), Database::Mode::Create);
        database.execute("BEGIN");
        for (const std::string& statement : statements) {
            database.execute(statement);
        }
        database.execute("COMMIT");
    }
}

constexpr int hundredThousand = 100'000;
constexpr int million = 1'000'000;

const std::vector<lexibor::bench::Comparison> comparisons{
    {"merge 100k", 1.5, mergeOurs<hundredThousand>, mergeBare<hundredThousand>},
    {"merge 1M", 1.5, mergeOurs<million>, mergeBare<million>},
    {"import 100k", 1.5, importOurs<hundredThousand>, importBare<hundredThousand>},
    {"import 1M", 1.5, importOurs<million>, importBare<million>},
    {"check+open 100k", 1.2, checkAndOpenOurs<hundredThousand>, checkAndOpenBare<hundredThousand>,
     9},
    {"check+open 1M", 1.2, checkAndOpenOurs<million>, checkAndOpenBare<million>, 9},
    {"build", 1.5, buildOurs, buildBare, 9},
};

} // namespace

int main(int argc, char** argv) {
    return lexibor::bench::runComparisons(argc, argv, comparisons);
}

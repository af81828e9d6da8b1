// The list editor on a 100,000-word list: its first screen of rows in each order, and a Russian
// find that matches only the last row, each beside the bare engine doing the same work (the
// ordered query for one screen plus a row count; a scan of the column with the same matcher).
// After the runs the ratios ours / bare are printed.

#include "store/editor_rows.h"
#include "store/list_file.h"
#include "store/wildcard.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using namespace lexibor::store;

constexpr int wordCount = 100000;
constexpr int screenRows = 40;
// Only the last word in Russian order matches: no generated word begins with я.
constexpr std::string_view lastWord = "яяяя";
constexpr std::string_view lastWordPattern = "яяя*";

constexpr std::array<std::string_view, 16> syllables{
    "ба", "ко", "ми", "ру", "пе", "за", "вы", "ст", "ол", "не", "да", "ли", "то", "хо", "жи", "ёж"};
constexpr std::array<std::string_view, 10> meanings{"read",  "house", "table", "go",   "big",
                                                    "small", "water", "run",   "tree", "red"};
constexpr std::array<std::string_view, 6> classes{"Adjective", "Adverb",      "Noun",
                                                  "Other",     "Preposition", "Verb"};

// A list of 100,000 words in a temporary folder, open as the program holds it.
class BigList {
  public:
    BigList() : folder_(makeFolder()) {
        const auto path = folder_ / "big.mdb";
        buildNewList(path);
        list_.emplace(path);
        fill(list_->database());
        list_->save();
        // The connection as the program holds it once the editor has opened on the list.
        EditorRows opened(list_->database(), EditorOrder::Russian);
    }
    BigList(const BigList&) = delete;
    BigList& operator=(const BigList&) = delete;
    ~BigList() {
        list_.reset();
        std::filesystem::remove_all(folder_);
    }

    Database& database() { return list_->database(); }

  private:
    static std::filesystem::path makeFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lexibor-bench-XXXXXX").string();
        return ::mkdtemp(pattern.data());
    }

    static void fill(Database& database) {
        Statement insert =
            database.prepare("INSERT INTO Master (Russian, English, WordType) VALUES (?1, ?2, ?3)");
        std::mt19937 random(20261212);
        for (int i = 0; i < wordCount - 1; ++i) {
            std::string russian;
            for (unsigned parts = 2 + random() % 4; parts > 0; --parts) {
                russian += syllables[random() % syllables.size()];
            }
            const std::string english =
                std::string(meanings[random() % meanings.size()]) + std::to_string(random() % 1000);
            insert.bind(1, russian).bind(2, english).bind(3, classes[random() % classes.size()]);
            insert.run();
            insert.reset();
        }
        insert.bind(1, lastWord).bind(2, "last").bind(3, "Other").run();
    }

    std::filesystem::path folder_;
    std::optional<OpenList> list_;
};

Database& bigList() {
    static BigList list;
    return list.database();
}

constexpr std::array<EditorOrder, 3> orders{EditorOrder::Russian, EditorOrder::English,
                                            EditorOrder::WordType};
// The record sources the editor stands for: the list opened, and a click on each column head.
constexpr std::array<std::string_view, 3> bareOrders{"Russian, English, WordType", "English",
                                                     "WordType"};

void BM_EditorFirstScreen(benchmark::State& state) {
    Database& database = bigList();
    const EditorOrder order = orders.at(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        EditorRows rows(database, order);
        for (int i = 0; i < screenRows; ++i) {
            benchmark::DoNotOptimize(rows.row(i).russian.data());
        }
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_BareFirstScreen(benchmark::State& state) {
    Database& database = bigList();
    const std::string query = "SELECT * FROM Master ORDER BY " +
                              std::string(bareOrders.at(static_cast<std::size_t>(state.range(0)))) +
                              " LIMIT ?1";
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.queryInteger("SELECT count(*) FROM Master"));
        Statement screen = database.prepare(query);
        screen.bind(1, std::int64_t{screenRows});
        while (screen.step()) {
            benchmark::DoNotOptimize(screen.text(1));
            benchmark::DoNotOptimize(screen.text(2));
            benchmark::DoNotOptimize(screen.text(3));
        }
    }
}

// The editor stays open between finds, as it does while the learner presses Find.
void BM_EditorFindLastRow(benchmark::State& state) {
    EditorRows rows(bigList(), EditorOrder::Russian);
    for (auto _ : state) {
        const auto found = rows.findRussian(0, lastWordPattern);
        if (found != rows.size() - 1) {
            state.SkipWithError("the find did not stop at the last row");
        }
    }
}

// The first find on a list just opened also reads the order of every word.
void BM_EditorFirstFindLastRow(benchmark::State& state) {
    for (auto _ : state) {
        EditorRows rows(bigList(), EditorOrder::Russian);
        benchmark::DoNotOptimize(rows.findRussian(0, lastWordPattern));
    }
}

void BM_BareScanLastRow(benchmark::State& state) {
    Database& database = bigList();
    for (auto _ : state) {
        Statement scan =
            database.prepare("SELECT Russian FROM Master ORDER BY Russian, English, WordType");
        int position = 0;
        while (scan.step()) {
            if (!scan.isNull(0) && matchesWildcard(scan.text(0), lastWordPattern)) {
                break;
            }
            ++position;
        }
        benchmark::DoNotOptimize(position);
    }
}

BENCHMARK(BM_EditorFirstScreen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFirstScreen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorFindLastRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorFirstFindLastRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareScanLastRow)->Unit(benchmark::kMillisecond);

struct Comparison {
    const char* what;
    const char* ours;
    const char* bare;
};

constexpr std::array<Comparison, 5> comparisons{{
    {"first screen, Russian order", "BM_EditorFirstScreen/0", "BM_BareFirstScreen/0"},
    {"first screen after the English head", "BM_EditorFirstScreen/1", "BM_BareFirstScreen/1"},
    {"first screen after the Word Type head", "BM_EditorFirstScreen/2", "BM_BareFirstScreen/2"},
    {"Russian find, last row", "BM_EditorFindLastRow", "BM_BareScanLastRow"},
    {"first Russian find after opening", "BM_EditorFirstFindLastRow", "BM_BareScanLastRow"},
}};

// Shows the runs as usual and keeps their times for the ratios: the median when the runs are
// repeated (--benchmark_repetitions), otherwise the one run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!run.error_occurred && (single || run.aggregate_name == "median")) {
                milliseconds_[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
    }

    void printRatios() const {
        std::printf("\n%-40s %10s %10s %7s\n", "measure (100,000 words)", "ours ms", "bare ms",
                    "ratio");
        for (const Comparison& comparison : comparisons) {
            const auto ours = milliseconds_.find(comparison.ours);
            const auto bare = milliseconds_.find(comparison.bare);
            if (ours != milliseconds_.end() && bare != milliseconds_.end()) {
                std::printf("%-40s %10.3f %10.3f %6.2fx\n", comparison.what, ours->second,
                            bare->second, ours->second / bare->second);
            }
        }
    }

  private:
    std::map<std::string, double> milliseconds_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

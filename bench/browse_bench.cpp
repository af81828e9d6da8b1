// The list editor on a 100,000-word list: its first screen of rows in each order, and a Russian
// find that matches only the last row, each beside the bare engine doing the same work (the
// ordered query for one screen plus a row count; a scan of the column with the same matcher);
// and on lists of 100,000 and 1,000,000 words the first edit, beside the same UPDATE by key
// (goal: at most 30 ms). After the runs the ratios ours / bare are printed.

#include "store/editor_rows.h"
#include "store/list_file.h"
#include "store/wildcard.h"

#include "bench_lists.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using namespace lexibor::store;

constexpr int wordCount = 100000;
constexpr int millionWords = 1000000;
constexpr int screenRows = 40;
constexpr int editedRow = 5;
// Only the last word in Russian order matches: no generated word begins with я.
constexpr std::string_view lastWord = "яяяя";
constexpr std::string_view lastWordPattern = "яяя*";

constexpr std::array<std::string_view, 16> syllables{
    "ба", "ко", "ми", "ру", "пе", "за", "вы", "ст", "ол", "не", "да", "ли", "то", "хо", "жи", "ёж"};
constexpr std::array<std::string_view, 10> meanings{"read",  "house", "table", "go",   "big",
                                                    "small", "water", "run",   "tree", "red"};
constexpr std::array<std::string_view, 6> classes{"Adjective", "Adverb",      "Noun",
                                                  "Other",     "Preposition", "Verb"};

std::string_view pick(std::mt19937& random, std::span<const std::string_view> choices) {
    return choices[random() % choices.size()];
}

// A word of two to five syllables with a numbered meaning; the last word is the only one that
// begins with я.
lexibor::store::WordRow randomWord(std::mt19937& random, int number, int words) {
    if (number == words - 1) {
        return {0, std::string(lastWord), "last", "Other", {}};
    }
    std::string russian;
    for (unsigned parts = 2 + random() % 4; parts > 0; --parts) {
        russian += pick(random, syllables);
    }
    std::string english = std::string(pick(random, meanings)) + std::to_string(random() % 1000);
    return {0, std::move(russian), std::move(english), std::string(pick(random, classes)), {}};
}

// A list of `words` random words, open as the program holds it once the editor has opened on it.
class BigList {
  public:
    explicit BigList(int words) {
        const auto path = lexibor::bench::runFolder() / (std::to_string(words) + ".mdb");
        std::mt19937 random(20261212);
        lexibor::bench::buildList(path, words,
                                  [&](int number) { return randomWord(random, number, words); });
        list_.emplace(path);
        EditorRows opened(list_->database(), EditorOrder::Russian);
    }

    Database& database() { return list_->database(); }

  private:
    std::optional<OpenList> list_;
};

// The lists made so far, by their number of words. They close at the end of main: at exit the
// crypto library's own exit handler has run before these would be destroyed, and a list closing
// then still encrypts pages.
std::map<int, std::unique_ptr<BigList>> openLists;

Database& bigList(int words = wordCount) {
    auto& list = openLists[words];
    if (!list) {
        list = std::make_unique<BigList>(words);
    }
    return list->database();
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

// The first edit on a list just opened: a new English text for a word of the first screen,
// written while the order of the other words is still unread.
void BM_EditorFirstEdit(benchmark::State& state) {
    Database& database = bigList(static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<EditorRows> rows(std::in_place, database, EditorOrder::Russian);
        for (int i = 0; i < screenRows; ++i) {
            benchmark::DoNotOptimize(rows->row(i).russian.data());
        }
        const std::string text = "edited " + std::to_string(++round);
        state.ResumeTiming();
        rows->setText(editedRow, EditorColumn::English, text);
        state.PauseTiming();
        rows.reset();
        state.ResumeTiming();
    }
}

// The same write by key.
void BM_BareEdit(benchmark::State& state) {
    Database& database = bigList(static_cast<int>(state.range(0)));
    const std::int64_t key = EditorRows(database, EditorOrder::Russian).row(editedRow).wordId;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string text = "edited " + std::to_string(++round);
        state.ResumeTiming();
        database.prepare("UPDATE Master SET English = ?1 WHERE Word_ID = ?2")
            .bind(1, text)
            .bind(2, key)
            .run();
    }
}

BENCHMARK(BM_EditorFirstScreen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFirstScreen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorFindLastRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorFirstFindLastRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareScanLastRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorFirstEdit)->Arg(wordCount)->Arg(millionWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareEdit)->Arg(wordCount)->Arg(millionWords)->Unit(benchmark::kMillisecond);

struct Comparison {
    const char* what;
    const char* ours;
    const char* bare;
};

constexpr std::array<Comparison, 7> comparisons{{
    {"first screen, Russian order", "BM_EditorFirstScreen/0", "BM_BareFirstScreen/0"},
    {"first screen after the English head", "BM_EditorFirstScreen/1", "BM_BareFirstScreen/1"},
    {"first screen after the Word Type head", "BM_EditorFirstScreen/2", "BM_BareFirstScreen/2"},
    {"Russian find, last row", "BM_EditorFindLastRow", "BM_BareScanLastRow"},
    {"first Russian find after opening", "BM_EditorFirstFindLastRow", "BM_BareScanLastRow"},
    {"first edit (goal: 30 ms)", "BM_EditorFirstEdit/100000", "BM_BareEdit/100000"},
    {"first edit, 1,000,000 words (30 ms)", "BM_EditorFirstEdit/1000000", "BM_BareEdit/1000000"},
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
    openLists.clear();
    benchmark::Shutdown();
    return 0;
}

#pragma once

// Benchmarks that compare our code with the bare engine doing the same work. Each comparison
// runs as two benchmarks, "<name>/ours" and "<name>/bare"; after the console table, one line per
// comparison prints both times, the ratio and whether it meets its goal.

#include <benchmark/benchmark.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace lexibor::bench {

struct Comparison {
    std::string name;
    double goal; // the highest acceptable ratio of ours to bare
    void (*ours)(benchmark::State&);
    void (*bare)(benchmark::State&);
    // Runs of a few milliseconds swing with the machine's load: more repetitions give a median
    // that one run of the program can be judged by.
    int repetitions = 3;
    benchmark::TimeUnit unit = benchmark::kMillisecond;
    // When set, the longest acceptable time of ours, whatever the bare side takes.
    double limitMilliseconds = 0;
};

// A time given in milliseconds, in the unit that shows it best.
inline std::string readableTime(double milliseconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2);
    if (milliseconds >= 1.0) {
        text << milliseconds << " ms";
    } else if (milliseconds >= 0.001) {
        text << milliseconds * 1e3 << " us";
    } else {
        text << milliseconds * 1e6 << " ns";
    }
    return text.str();
}

// Prints as the console reporter does and keeps each benchmark's real time per iteration: the
// median of the repetitions, or the one run's time when there is a single repetition.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<Comparison> comparisons)
        : ConsoleReporter(OO_Tabular), comparisons_(std::move(comparisons)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (median || run.run_type == Run::RT_Iteration)) {
                milliseconds_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * 1000.0 /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }

    void printRatios() const {
        for (const Comparison& comparison : comparisons_) {
            const auto ours = milliseconds_.find(comparison.name + "/ours");
            const auto bare = milliseconds_.find(comparison.name + "/bare");
            if (ours == milliseconds_.end() || bare == milliseconds_.end()) {
                continue;
            }
            const double ratio = ours->second / bare->second;
            std::cout << std::fixed << std::setprecision(2) << comparison.name << ": ours "
                      << readableTime(ours->second) << ", bare " << readableTime(bare->second)
                      << ", ratio " << ratio << " (goal at most " << comparison.goal << ", "
                      << (ratio <= comparison.goal ? "met" : "MISSED") << ")";
            if (comparison.limitMilliseconds > 0) {
                std::cout << ", ours within " << readableTime(comparison.limitMilliseconds) << " ("
                          << (ours->second <= comparison.limitMilliseconds ? "met" : "MISSED")
                          << ")";
            }
            std::cout << '\n';
        }
    }

  private:
    std::vector<Comparison> comparisons_;
    std::map<std::string, double> milliseconds_;
};

// Registers both sides of every comparison, runs them and prints the ratios. The repetitions
// of all benchmarks run interleaved in random order, so that a change in the machine's load
// falls on ours and bare alike instead of on whichever ran at the time.
inline int runComparisons(int argc, char** argv, const std::vector<Comparison>& comparisons,
                          double minSeconds = 1.0) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving.data());
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    for (const Comparison& comparison : comparisons) {
        for (const auto& [side, run] :
             {std::pair{"/ours", comparison.ours}, {"/bare", comparison.bare}}) {
            benchmark::RegisterBenchmark((comparison.name + side).c_str(), run)
                ->Unit(comparison.unit)
                ->UseRealTime()
                ->MinTime(minSeconds)
                ->Repetitions(comparison.repetitions)
                ->ReportAggregatesOnly();
        }
    }
    RatioReporter reporter(comparisons);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

} // namespace lexibor::bench

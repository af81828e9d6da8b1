// Calls per second of the numeral words, which the numeral quizzes make for every question.

#include "quiz/words/numerals.h"
#include "quiz/words/ordinals.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

namespace {

// Numbers of every length the quizzes may ask, with labels in several cases.
constexpr std::array<std::string_view, 8> numbers{
    "7", "58", "115", "1500", "25000", "1000001", "123456789", "999999999999999"};
constexpr std::array<std::string_view, 6> labels{
    "Masculine Nominative", "Feminine Accusative",    "Neuter Dative",
    "Plural Genitive",      "Masculine Instrumental", "Feminine Prepositional"};

template <std::string (*Write)(std::string_view, std::string_view)>
void writeNumbers(benchmark::State& state) {
    std::size_t call = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Write(numbers[call % numbers.size()], labels[call % labels.size()]));
        ++call;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_NumToText(benchmark::State& state) {
    writeNumbers<lexibor::words::numToText>(state);
}
void BM_NumToOrdinal(benchmark::State& state) {
    writeNumbers<lexibor::words::numToOrdinal>(state);
}

} // namespace

BENCHMARK(BM_NumToText);
BENCHMARK(BM_NumToOrdinal);

BENCHMARK_MAIN();

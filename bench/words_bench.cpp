// Calls per second of the numeral words, which the numeral quizzes make for every question,
// beside the bare string work of joining the same answers from their words.

#include "quiz/words/numerals.h"
#include "quiz/words/ordinals.h"

#include "comparison.h"

#include <benchmark/benchmark.h>

#include <array>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

// The floor under any writer: the same answers put together from their words, one string per
// call. The words are split out of the writer's own answers beforehand.
template <std::string (*Write)(std::string_view, std::string_view)>
void joinWords(benchmark::State& state) {
    static const std::vector<std::vector<std::string>> answers = [] {
        std::vector<std::vector<std::string>> words;
        for (std::size_t call = 0; call < numbers.size() * labels.size(); ++call) {
            std::istringstream answer(
                Write(numbers[call % numbers.size()], labels[call % labels.size()]));
            words.emplace_back(std::istream_iterator<std::string>(answer),
                               std::istream_iterator<std::string>());
        }
        return words;
    }();
    std::size_t call = 0;
    for (auto _ : state) {
        std::string text;
        for (const std::string& word : answers[call % answers.size()]) {
            text += text.empty() ? "" : " ";
            text += word;
        }
        benchmark::DoNotOptimize(text);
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
void BM_NumToTextBare(benchmark::State& state) {
    joinWords<lexibor::words::numToText>(state);
}
void BM_NumToOrdinalBare(benchmark::State& state) {
    joinWords<lexibor::words::numToOrdinal>(state);
}

// How many times the bare joining the writers may take: set at about twice the measured ratio.
constexpr double numeralGoal = 40.0;

} // namespace

int main(int argc, char** argv) {
    return lexibor::bench::runComparisons(argc, argv,
                                          {{"cardinal numerals", numeralGoal, BM_NumToText,
                                            BM_NumToTextBare, 3, benchmark::kNanosecond},
                                           {"ordinal numerals", numeralGoal, BM_NumToOrdinal,
                                            BM_NumToOrdinalBare, 3, benchmark::kNanosecond}});
}

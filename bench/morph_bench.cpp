// AutoGuess speed: each generator over a few thousand dictionary forms, in words per second,
// beside the bare string work of filling the same record with word + a fixed ending per field.
// The goals bound how many times the bare work a generator may take: its letter tests and rule
// lookups, measured at about half the goal when the goals were set.

#include "entry/morph/adjective_forms.h"
#include "entry/morph/noun_declension.h"
#include "entry/morph/verb_conjugation.h"

#include "comparison.h"

#include <benchmark/benchmark.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace lexibor::morph;

// Every generator and bare benchmark runs over this many words, and "words/s" counts these words.
constexpr std::size_t wordCount = 4096;

// The highest ratio of generator time to bare time that each comparison accepts.
constexpr double nounGoal = 3.0;
constexpr double adjectiveGoal = 5.0;
constexpr double verbGoal = 5.0;

// Syllables put before the base words so that every form is distinct and lengths vary.
constexpr std::array<std::string_view, 8> syllables{"", "ба", "ко", "ми", "ру", "пере", "за", "вы"};

// Word i is built from base i % N, with two syllables chosen by prefix = i / N: first
// syllables[prefix % 8], then syllables[prefix / 8 % 8]. For example, with the 16 nouns, i = 17
// gives prefix 1, so "ба" + "" + "нож" = "банож".
template <std::size_t N>
std::vector<std::string> wordsFrom(const std::array<std::string_view, N>& bases) {
    std::vector<std::string> words;
    words.reserve(wordCount);
    for (std::size_t i = 0; words.size() < wordCount; ++i) {
        const std::size_t prefix = i / N;
        words.push_back(std::string(syllables[prefix % syllables.size()]) +
                        std::string(syllables[prefix / syllables.size() % syllables.size()]) +
                        std::string(bases[i % N]));
    }
    return words;
}

constexpr std::array<std::string_view, 16> nouns{
    "музей",  "нож",    "студент", "город", "книга", "тетрадь", "армия",   "статья",
    "неделя", "здание", "окно",    "море",  "часы",  "сани",    "словарь", "урок"};
// Indexed in step with nouns: declineNouns takes genders[i % 16] and wordsFrom takes bases[i %
// 16], so each word keeps its own base's gender as long as both arrays have the same length.
constexpr std::array<NounGender, 16> nounGenders{
    NounGender::Masculine, NounGender::Masculine, NounGender::Masculine, NounGender::Masculine,
    NounGender::Feminine,  NounGender::Feminine,  NounGender::Feminine,  NounGender::Feminine,
    NounGender::Feminine,  NounGender::Neuter,    NounGender::Neuter,    NounGender::Neuter,
    NounGender::Plural,    NounGender::Plural,    NounGender::Masculine, NounGender::Masculine};

constexpr std::array<std::string_view, 8> adjectivalNouns{
    "рабочий", "выходной", "животное", "столовая", "передняя", "будущее", "выходные", "учёный"};
// Matches adjectivalNouns index by index, in the same way as nounGenders matches nouns.
constexpr std::array<NounGender, 8> adjectivalGenders{
    NounGender::Masculine, NounGender::Masculine, NounGender::Neuter, NounGender::Feminine,
    NounGender::Feminine,  NounGender::Neuter,    NounGender::Plural, NounGender::Masculine};

constexpr std::array<std::string_view, 12> adjectives{"красивый", "новый",   "тихий",   "дорогой",
                                                      "молодой",  "простой", "богатый", "крепкий",
                                                      "хороший",  "русский", "рад",     "светлый"};

constexpr std::array<std::string_view, 16> verbs{
    "читать", "рисовать", "воевать", "тянуть",  "сеять",   "быть",   "мыться", "мыть(ся)",
    "идти",   "нести",    "мочь",    "учиться", "строить", "любить", "колоть", "просить"};

void setRate(benchmark::State& state, std::size_t words) {
    const double processed = static_cast<double>(state.iterations()) * static_cast<double>(words);
    state.counters["words/s"] = benchmark::Counter(processed, benchmark::Counter::kIsRate);
}

void declineNouns(benchmark::State& state, NounDeclension declension,
                  const std::vector<std::string>& words, std::span<const NounGender> genders) {
    for (auto _ : state) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Every third word (i = 0, 3, 6, …) is animate, so that both animate and inanimate
            // forms are generated.
            const NounOptions options{.gender = genders[i % genders.size()],
                                      .animate = i % 3 == 0,
                                      .declension = declension};
            benchmark::DoNotOptimize(guessNounForms(words[i], options, {}));
        }
    }
    setRate(state, words.size());
}

void BM_NounDeclension(benchmark::State& state) {
    static const std::vector<std::string> words = wordsFrom(nouns);
    declineNouns(state, NounDeclension::Declinable, words, nounGenders);
}

void BM_AdjectivalNounDeclension(benchmark::State& state) {
    static const std::vector<std::string> words = wordsFrom(adjectivalNouns);
    declineNouns(state, NounDeclension::Adjectival, words, adjectivalGenders);
}

void BM_AdjectiveForms(benchmark::State& state) {
    static const std::vector<std::string> words = wordsFrom(adjectives);
    for (auto _ : state) {
        for (const std::string& word : words) {
            benchmark::DoNotOptimize(guessAdjectiveForms(word, AdjectiveFormType::Both, {}));
        }
    }
    setRate(state, words.size());
}

void BM_VerbConjugation(benchmark::State& state) {
    static const std::vector<std::string> words = wordsFrom(verbs);
    for (auto _ : state) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Even and odd indices alternate between the aspects, so each verb base is run with
            // both of them.
            const Aspect aspect = i % 2 == 0 ? Aspect::Imperfective : Aspect::Perfective;
            benchmark::DoNotOptimize(guessVerbForms(words[i], reflexOf(words[i]), aspect, {}));
        }
    }
    setRate(state, words.size());
}

// The floor any generator stands on: one allocation and copy per field, no letter tests.
template <typename Record, std::size_t N>
void fillBare(benchmark::State& state, const std::vector<std::string>& words,
              const std::array<Field<Record>, N>& fields) {
    for (auto _ : state) {
        for (const std::string& word : words) {
            // A fresh record for each word, so every field pays for one allocation and one copy.
            // `field.member` is a pointer to a member of Record.
            Record record;
            for (const auto& field : fields) {
                record.*field.member = joined(word, "ом");
            }
            // Keeps the filled record from being optimized away.
            benchmark::DoNotOptimize(record);
        }
    }
    setRate(state, words.size());
}

// The noun record's floor, used as the bare side of both noun comparisons in main.
void BM_NounBareStrings(benchmark::State& state) {
    static const std::vector<std::string> words = wordsFrom(nouns);
    fillBare(state, words, nounFields);
}

void BM_AdjectiveBareStrings(benchmark::State& state) {
    static const std::vector<std::string> words = wordsFrom(adjectives);
    fillBare(state, words, adjectiveFields);
}

void BM_VerbBareStrings(benchmark::State& state) {
    static const std::vector<std::string> words = wordsFrom(verbs);
    fillBare(state, words, verbFields);
}

} // namespace

int main(int argc, char** argv) {
    // Both noun generators are judged against the same noun bare record and the same nounGoal.
    return lexibor::bench::runComparisons(
        argc, argv,
        {{"noun declension", nounGoal, BM_NounDeclension, BM_NounBareStrings},
         {"adjectival noun declension", nounGoal, BM_AdjectivalNounDeclension, BM_NounBareStrings},
         {"adjective forms", adjectiveGoal, BM_AdjectiveForms, BM_AdjectiveBareStrings},
         {"verb conjugation", verbGoal, BM_VerbConjugation, BM_VerbBareStrings}});
}

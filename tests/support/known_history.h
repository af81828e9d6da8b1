#pragma once

// A list with a known answer history and memory, for the statistics tests: three nouns, answers
// on three days in a row ending on `kHistoryDay` (2024-10-04), and three memory rows of which on
// that day one is due, one known and one fading.

#include "store/answer_log.h"
#include "store/memory_rows.h"
#include "store/sqlite.h"
#include "support/list_fixture.h"

#include <cstdint>

namespace lexibor::testing {

inline constexpr std::int64_t kHistoryDay = 20'000;

struct KnownHistory {
    std::int64_t dom = 0;
    std::int64_t kot = 0;
    std::int64_t les = 0;
};

inline std::int64_t secondOf(std::int64_t day, std::int64_t second = 0) {
    return day * 86'400 + second;
}

inline KnownHistory addKnownHistory(store::Database& db) {
    using store::Direction;
    constexpr std::int64_t day = kHistoryDay;
    KnownHistory words{addWord(db, "дом", "house", "Noun"), addWord(db, "кот", "cat", "Noun"),
                       addWord(db, "лес", "forest", "Noun")};
    store::AnswerLog log(db);
    const auto answer = [&log](std::int64_t word, const char* kind, Direction direction,
                               const char* label, bool right, std::int64_t at) {
        log.append({word, kind, direction, label, right, 0, at});
    };
    answer(words.dom, "Noun", Direction::RussianToRussian, "Genitive Singular", false,
           secondOf(day - 2));
    answer(words.kot, "Noun", Direction::RussianToRussian, "Genitive Singular", false,
           secondOf(day - 1));
    answer(words.dom, "Noun", Direction::RussianToRussian, "Genitive Singular", false,
           secondOf(day - 1, 5));
    answer(words.les, "Noun", Direction::RussianToRussian, "Dative Plural", true,
           secondOf(day - 1, 9));
    answer(words.kot, "Noun", Direction::RussianToRussian, "Dative Plural", false,
           secondOf(day - 1, 12));
    answer(words.dom, "General", Direction::RussianToEnglish, "Noun", true, secondOf(day));
    answer(0, "Cardinal", Direction::NumberToRussian, "Plural Dative", true, secondOf(day, 9));
    answer(0, "Cardinal", Direction::NumberToRussian, "Masculine Genitive", false,
           secondOf(day, 20));
    store::MemoryRows memory(db);
    // On the day: due, known (one day after a review, stability 10) and fading (stability 1,
    // ten days on, yet scheduled later by hand).
    memory.write({words.dom, Direction::RussianToEnglish, 3.0, 5.0, day - 5, day - 5, day - 1});
    memory.write({words.dom, Direction::EnglishToRussian, 10.0, 5.0, day - 1, day - 1, day + 9});
    memory.write({words.kot, Direction::RussianToEnglish, 1.0, 5.0, day - 10, day - 10, day + 2});
    return words;
}

} // namespace lexibor::testing

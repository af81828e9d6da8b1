#pragma once

// The answer history of a list: one row per answer of every quiz, kept compact (the quiz kind,
// the direction and the form label as small codes). Written inside whatever transaction is
// pending, so an answer lands together with the quiz's other writes.

#include "store/sqlite.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace lexibor::store {

// The languages of an answer: the question's, then the answer's.
enum class Direction {
    RussianToEnglish = 0,
    EnglishToRussian = 1,
    RussianToRussian = 2,
    NumberToRussian = 3
};

// "ru-en", "en-ru", "ru-ru", "num-ru".
std::string_view directionText(Direction direction);

// The quiz kinds the history knows, in code order: "General", "Noun", "Adjective", "Verb",
// "Preposition", "Pronoun", "Cardinal", "Ordinal", "Review".
std::span<const std::string_view> answerKinds();

struct AnswerRecord {
    std::int64_t wordId = 0; // 0: the question had no word (a pronoun, a numeral)
    std::string kind;        // one of answerKinds()
    Direction direction = Direction::RussianToEnglish;
    std::string formLabel; // what was asked: a case, a person, a word class …
    bool right = false;
    std::int64_t takenMs = 0;
    std::int64_t answeredAt = 0; // UTC seconds since 1970-01-01

    bool operator==(const AnswerRecord&) const = default;
};

class AnswerLog {
  public:
    explicit AnswerLog(Database& database);

    // Adds an answer; throws StoreError for an unknown kind. Two answers to one word in the same
    // second are kept a second apart.
    void append(const AnswerRecord& answer);

  private:
    std::int64_t labelCode(std::string_view label);

    Database& database_;
    Statement insert_;
    Statement addLabel_;
    Statement findLabel_;
};

// Every answer in the order given, oldest first.
void forEachAnswer(const Database& database, const std::function<void(const AnswerRecord&)>& use);

// Removes a word's answers.
void forgetAnswers(Database& database, std::int64_t wordId);

} // namespace lexibor::store

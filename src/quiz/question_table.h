#pragma once

// The question set a quiz asks from: the rows of the scratch table Test1, drawn at random, each
// deleted once it has been answered right.

#include "store/answer_log.h"
#include "store/sqlite.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexibor::quiz {

struct QuestionRow {
    std::int64_t id = 0;
    std::string question;
    std::string answer;
    std::string label;       // WordType in the general quiz, Decl in the grammar quizzes
    std::int64_t mul = 0;    // the preposition quiz's several-cases mark; 0 elsewhere
    std::int64_t wordId = 0; // the asked word's key; 0 for a question without a word
    store::Direction direction = store::Direction::RussianToEnglish;
};

// Whether a row of a quiz type asks a word's translation: every row of the vocabulary quizzes,
// and the rows labelled "In English", "In Russian" or "Infinitive" of the others.
bool isTranslation(std::string_view quizType, std::string_view label);

class QuestionTable {
  public:
    // The question set of a quiz type ("General", "Noun" …), whose Test1 has that type's columns.
    QuestionTable(store::Database& database, std::string_view quizType);

    std::int64_t count() const;
    // The row `draw` × count rows after the first one (draw in [0, 1)); nothing when none is left.
    std::optional<QuestionRow> pick(double draw) const;
    // The first row left, in the order the set was built.
    std::optional<QuestionRow> first() const { return pick(0.0); }
    void remove(std::int64_t id);

  private:
    store::Database& database_;
    std::string select_;
};

} // namespace lexibor::quiz

#pragma once

// The question set a quiz asks from: the rows of the scratch table Test1, drawn at random, each
// deleted once it has been answered right.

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
    std::string label;    // WordType in the general quiz, Decl in the grammar quizzes
    std::int64_t mul = 0; // the preposition quiz's several-cases mark; 0 elsewhere
};

class QuestionTable {
  public:
    // The question set of a quiz type ("General", "Noun" …), whose Test1 has that type's columns.
    QuestionTable(store::Database& database, std::string_view quizType);

    std::int64_t count() const;
    // The row `draw` × count rows after the first one (draw in [0, 1)); nothing when none is left.
    std::optional<QuestionRow> pick(double draw) const;
    void remove(std::int64_t id);

  private:
    store::Database& database_;
    std::string select_;
};

} // namespace lexibor::quiz

#pragma once

// Checking a quiz-time word's accepted answers: the shown one first, then the others in any order.

#include "quiz/words/accepted_answers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lexibor::words {

struct AnswersCase {
    std::string_view word; // or number
    std::string_view label;
    std::vector<std::string> answers; // the shown one first; none when the word has no form
};

using AnswersOf = AcceptedAnswers (*)(std::string_view, std::string_view);

inline void expectAnswers(AnswersOf answersOf, std::initializer_list<AnswersCase> cases) {
    for (const AnswersCase& c : cases) {
        const AcceptedAnswers answers = answersOf(c.word, c.label);
        EXPECT_THAT(answers, ::testing::UnorderedElementsAreArray(c.answers))
            << c.word << ", " << c.label;
        if (!answers.empty() && !c.answers.empty()) {
            EXPECT_EQ(answers.front(), c.answers.front()) << c.word << ", " << c.label;
        }
    }
}

} // namespace lexibor::words

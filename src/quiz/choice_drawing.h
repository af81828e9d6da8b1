#pragma once

// The choices of a multiple-choice question: the right answer at a random place among up to three
// wrong ones drawn from the candidates, no two alike.

#include "quiz/random_draw.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lexibor::quiz {

inline constexpr std::size_t mostChoices = 4;

struct Choices {
    std::vector<std::string> texts;
    std::size_t right = 0; // the position of the right answer in texts
};

// With n candidates there are min(n, 4) choices, fewer when the candidates hold fewer distinct
// texts besides the answer (letter case and ё/е ignored); no choices for no candidates. The
// right answer's place is drawn first, then each wrong choice in order of place, from the
// candidates whose text is not shown yet.
Choices drawChoices(const std::string& answer, const std::vector<std::string>& candidates,
                    const RandomDraw& random);

} // namespace lexibor::quiz

/*
 * Draws the choices of one multiple-choice question. Every text is compared through
 * comparableText, so case, ё/е and stress marks never tell two choices apart. The right answer
 * takes a random place, and each other place in turn takes a random candidate whose compared text
 * is not shown yet.
 */
#include "quiz/choice_drawing.h"

#include "quiz/answer_judging.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace lexibor::quiz {

Choices drawChoices(const std::string& answer, const std::vector<std::string>& candidates,
                    const RandomDraw& random) {
    if (candidates.empty()) {
        return {};
    }
    std::vector<std::string> compared;
    compared.reserve(candidates.size());
    std::ranges::transform(candidates, std::back_inserter(compared), comparableText);
    std::set<std::string> shown{comparableText(answer)};
    std::set<std::string> others(compared.begin(), compared.end());
    // others keeps the distinct compared candidates besides the answer. For example, six
    // candidates holding two distinct other texts give min(6, 4, 1 + 2) = 3 choices.
    others.erase(*shown.begin());
    const std::size_t count = std::min({candidates.size(), mostChoices, 1 + others.size()});

    Choices choices{std::vector<std::string>(count), randomIndex(random(), count)};
    choices.texts[choices.right] = answer;
    for (std::size_t place = 0; place < count; ++place) {
        if (place == choices.right) {
            continue;
        }
        // unshown is rebuilt for each place and never ends up empty: count − 1 wrong places are
        // filled, and others holds at least that many distinct texts.
        std::vector<std::size_t> unshown;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (!shown.contains(compared[i])) {
                unshown.push_back(i);
            }
        }
        const std::size_t drawn = unshown[randomIndex(random(), unshown.size())];
        choices.texts[place] = candidates[drawn];
        shown.insert(compared[drawn]);
    }
    return choices;
}

} // namespace lexibor::quiz

#pragma once

// Random draws for the quizzes: uniform values in [0, 1) from a source the caller provides, so
// that tests can fix them.

#include <cstddef>
#include <functional>

namespace lexibor::quiz {

using RandomDraw = std::function<double()>;

// The position Int(draw × count) among `count` items, kept inside them (count > 0).
inline std::size_t randomIndex(double draw, std::size_t count) {
    const double scaled = draw * static_cast<double>(count);
    if (!(scaled > 0.0)) {
        return 0;
    }
    return scaled < static_cast<double>(count) ? static_cast<std::size_t>(scaled) : count - 1;
}

} // namespace lexibor::quiz

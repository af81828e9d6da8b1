#pragma once

// A repeatable sequence of pseudo-random draws (xorshift), so that every run of a benchmark builds
// the same list and history.

#include <cstdint>

namespace lexibor::bench {

struct Sequence {
    std::uint64_t state = 88172645463325252ull;
    std::uint64_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
};

} // namespace lexibor::bench

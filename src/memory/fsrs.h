#pragma once

// The FSRS-6 memory model: how stable a word is in memory (the days until the chance of recalling
// it falls to 90%), how difficult it is (1 to 10), how both change with each review, and the
// interval that brings the chance of recall down to the desired retention.

#include <array>

namespace lexibor::memory {

enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct MemoryState {
    double stability = 0.0;  // days
    double difficulty = 0.0; // 1 (easy) to 10 (hard)

    bool operator==(const MemoryState&) const = default;
};

inline constexpr int kMaximumInterval = 36500;
inline constexpr double kDefaultRetention = 0.9;
inline constexpr double kLowestRetention = 0.70;
inline constexpr double kHighestRetention = 0.97;

// The published default parameters of FSRS-6.
inline constexpr std::array<double, 21> kDefaultWeights{
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};

class Fsrs {
  public:
    // `desiredRetention` is kept within kLowestRetention … kHighestRetention.
    explicit Fsrs(double desiredRetention = kDefaultRetention,
                  const std::array<double, 21>& weights = kDefaultWeights);

    double desiredRetention() const { return retention_; }

    // The chance of recalling a word `elapsedDays` after its last review.
    double retrievability(double elapsedDays, double stability) const;
    // The state after a word's first review.
    MemoryState first(Rating rating) const;
    // The state after a review `elapsedDays` whole days after the last one (0: the same day).
    MemoryState next(const MemoryState& state, double elapsedDays, Rating rating) const;
    // The whole days after which recall falls to the desired retention: 1 … kMaximumInterval.
    int interval(double stability) const;

  private:
    double initialDifficulty(Rating rating) const;
    double nextDifficulty(double difficulty, Rating rating) const;
    double recallStability(const MemoryState& state, double recall, Rating rating) const;
    double forgetStability(const MemoryState& state, double recall) const;
    double sameDayStability(double stability, Rating rating) const;

    std::array<double, 21> w_;
    double retention_;
    double decay_;
    double factor_;
};

// The spread of days an interval is fuzzed over, so that words learnt together do not stay due
// together.
struct FuzzRange {
    int shortest = 0;
    int longest = 0;
};

FuzzRange fuzzRange(int interval, int elapsedDays);

// The interval moved by `draw` (uniform in [0, 1)) within its fuzz range; intervals under 3 days
// are kept.
int fuzzedInterval(int interval, int elapsedDays, double draw);

} // namespace lexibor::memory

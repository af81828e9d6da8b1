/*
 * Computes a word's memory state, stability and difficulty, from review ratings, and the days
 * until its next review, from weights passed in. first gives the state after the first review and
 * next the state after each later one, choosing same-day, lapse or recall by the days elapsed and
 * the rating. interval turns a stability into days at the desired retention, and fuzzRange and
 * fuzzedInterval spread that interval over a band that widens with its length.
 */
#include "memory/fsrs.h"

#include <algorithm>
#include <cmath>

namespace lexibor::memory {
namespace {

// The floor on every stability computed after the first review.
constexpr double kLowestStability = 0.001;
// The floor on the stability of a first review.
constexpr double kLowestFirstStability = 0.1;

double grade(Rating rating) {
    return static_cast<double>(rating);
}

double clampedStability(double stability) {
    return std::clamp(stability, kLowestStability, static_cast<double>(kMaximumInterval));
}

} // namespace

// factor_ is chosen so that (1 + factor_)^decay_ is 0.9: retrievability is exactly 0.9 when the
// elapsed days equal the stability.
Fsrs::Fsrs(double desiredRetention, const std::array<double, 21>& weights)
    : w_(weights), retention_(std::clamp(desiredRetention, kLowestRetention, kHighestRetention)),
      decay_(-weights[20]), factor_(std::pow(0.9, 1.0 / decay_) - 1.0) {}

double Fsrs::retrievability(double elapsedDays, double stability) const {
    // Negative elapsed days count as 0, which gives a retrievability of 1.
    return std::pow(1.0 + factor_ * std::max(elapsedDays, 0.0) / stability, decay_);
}

MemoryState Fsrs::first(Rating rating) const {
    // The first stability is the weight at the rating's number less one, and the first difficulty
    // is kept between 1 and 10.
    return {std::max(w_[static_cast<int>(rating) - 1], kLowestFirstStability),
            std::clamp(initialDifficulty(rating), 1.0, 10.0)};
}

MemoryState Fsrs::next(const MemoryState& state, double elapsedDays, Rating rating) const {
    double stability = 0.0;
    // A review on the same day as the last, or an elapsed time that is not positive, uses the
    // same-day rule whatever the rating.
    if (elapsedDays <= 0.0) {
        stability = sameDayStability(state.stability, rating);
    } else {
        const double recall = retrievability(elapsedDays, state.stability);
        stability = rating == Rating::Again ? forgetStability(state, recall)
                                            : recallStability(state, recall, rating);
    }
    return {stability, nextDifficulty(state.difficulty, rating)};
}

int Fsrs::interval(double stability) const {
    // Solves the retrievability formula for the elapsed days at which recall falls to the desired
    // retention.
    const double days = stability / factor_ * (std::pow(retention_, 1.0 / decay_) - 1.0);
    // The days are rounded and kept from 1 to the maximum interval, so a very small stability
    // still gives one day.
    return static_cast<int>(std::clamp(std::round(days), 1.0, double{kMaximumInterval}));
}

double Fsrs::initialDifficulty(Rating rating) const {
    // A grade of 1 gives w_[4]; each higher grade lowers the difficulty by a faster-growing
    // exponential.
    return w_[4] - std::exp((grade(rating) - 1.0) * w_[5]) + 1.0;
}

// Difficulty moves by the grade, less the nearer it is to 10, and reverts a little to the
// difficulty of a first "Easy".
double Fsrs::nextDifficulty(double difficulty, Rating rating) const {
    // A grade of 3 leaves the difficulty where it was; each step away moves it by w_[6] scaled by
    // (10 − D)/9, so at D = 10 nothing moves and at D = 1 the full step applies.
    const double change = -w_[6] * (grade(rating) - 3.0);
    const double moved = difficulty + change * (10.0 - difficulty) / 9.0;
    // w_[7] is the share taken from the first "Easy" difficulty; 0 would leave the moved value as
    // it is.
    const double reverted = w_[7] * initialDifficulty(Rating::Easy) + (1.0 - w_[7]) * moved;
    return std::clamp(reverted, 1.0, 10.0);
}

double Fsrs::recallStability(const MemoryState& state, double recall, Rating rating) const {
    // Only "Hard" takes w_[15] and only "Easy" takes w_[16]; other ratings multiply by 1.
    const double hardPenalty = rating == Rating::Hard ? w_[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? w_[16] : 1.0;
    // Growth is larger for easier words, for lower stability and for lower recall at review time;
    // at recall 1 the last exponential term is 0, so stability is unchanged.
    const double growth = std::exp(w_[8]) * (11.0 - state.difficulty) *
                          std::pow(state.stability, -w_[9]) *
                          (std::exp((1.0 - recall) * w_[10]) - 1.0) * hardPenalty * easyBonus;
    return clampedStability(state.stability * (1.0 + growth));
}

// After a lapse a word is no more stable than its stability shrunk by the same-day penalty.
double Fsrs::forgetStability(const MemoryState& state, double recall) const {
    const double after = clampedStability(w_[11] * std::pow(state.difficulty, -w_[12]) *
                                          (std::pow(state.stability + 1.0, w_[13]) - 1.0) *
                                          std::exp((1.0 - recall) * w_[14]));
    // Stability divided by exp(w_[17]·w_[18]) is what a same-day lapse would reach; the result
    // takes the smaller of this and the formula's value.
    const double ceiling = state.stability / std::exp(w_[17] * w_[18]);
    // The formula's value is already at least kLowestStability, so the range is ordered and the
    // result never falls below that floor.
    return std::clamp(ceiling, kLowestStability, after);
}

// A second review on the same day: a pass never lowers stability.
double Fsrs::sameDayStability(double stability, Rating rating) const {
    double increase =
        std::pow(stability, -w_[19]) * std::exp(w_[17] * (grade(rating) - 3.0 + w_[18]));
    if (rating != Rating::Again) {
        increase = std::max(increase, 1.0);
    }
    return clampedStability(stability * increase);
}

// Worked example, interval 10 and 5 days elapsed: delta is 1 + 0.15·4.5 + 0.1·3 = 1.975, giving 8
// to 12.
FuzzRange fuzzRange(int interval, int elapsedDays) {
    struct Band {
        double start;
        double end;
        double factor;
    };
    // Each band adds its factor for each day of the interval inside it, so longer intervals widen
    // the range more slowly.
    constexpr Band bands[]{{2.5, 7.0, 0.15}, {7.0, 20.0, 0.1}, {20.0, 1e9, 0.05}};
    const double days = std::min(interval, kMaximumInterval);
    double delta = 1.0;
    for (const Band& band : bands) {
        delta += band.factor * std::max(std::min(days, band.end) - band.start, 0.0);
    }
    // The shortest is at least 2 days and the longest at most the maximum interval.
    int shortest = std::max(2, static_cast<int>(std::round(days - delta)));
    const int longest = std::min(static_cast<int>(std::round(days + delta)), kMaximumInterval);
    // When the interval is longer than the days already elapsed, the word is not brought back on
    // or before the day already reached.
    if (interval > elapsedDays) {
        shortest = std::max(shortest, elapsedDays + 1);
    }
    // Raising the shortest may pass the longest; the range then narrows to the longest alone.
    return {std::min(shortest, longest), longest};
}

int fuzzedInterval(int interval, int elapsedDays, double draw) {
    // Intervals of 1 or 2 days are never fuzzed.
    if (interval < 3) {
        return interval;
    }
    const FuzzRange range = fuzzRange(interval, elapsedDays);
    const int spread = range.longest - range.shortest + 1;
    // The draw picks one day evenly from the range; a draw of 1 or more still takes the last day,
    // and one below 0 the first.
    const int offset = std::min(static_cast<int>(std::floor(draw * spread)), spread - 1);
    return range.shortest + std::max(offset, 0);
}

} // namespace lexibor::memory

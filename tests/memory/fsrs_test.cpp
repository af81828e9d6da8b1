// The model against reference values computed once with another FSRS-6 implementation: the state
// after each review of rating sequences at several spacings, the chance of recall before each
// review, the intervals at three retentions, and the fuzz ranges.

#include "memory/fsrs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lexibor::memory {
namespace {

std::vector<std::vector<std::string>> csvRows(const std::string& name) {
    std::ifstream in(std::string(LEXIBOR_TEST_DATA) + "/memory/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream fieldsOf(line);
        for (std::string field; std::getline(fieldsOf, field, ',');) {
            fields.push_back(field);
        }
        if (line.ends_with(',')) {
            fields.emplace_back();
        }
        rows.push_back(fields);
    }
    return rows;
}

TEST(Fsrs, FollowsTheReferenceReviewByReview) {
    const auto rows = csvRows("fsrs6_reference.csv");
    ASSERT_FALSE(rows.empty());
    const Fsrs at70(0.70), at90(0.90), at97(0.97);
    MemoryState state;
    for (const auto& row : rows) {
        SCOPED_TRACE("sequence " + row[0] + " step " + row[1]);
        const double elapsed = std::stod(row[2]);
        const auto rating = static_cast<Rating>(std::stoi(row[3]));
        if (row[1] == "0") {
            state = at90.first(rating);
        } else {
            EXPECT_NEAR(at90.retrievability(elapsed, state.stability), std::stod(row[4]), 1e-4);
            state = at90.next(state, elapsed, rating);
        }
        EXPECT_NEAR(state.stability, std::stod(row[5]), 1e-4);
        EXPECT_NEAR(state.difficulty, std::stod(row[6]), 1e-4);
        EXPECT_EQ(at70.interval(state.stability), std::stoi(row[7]));
        EXPECT_EQ(at90.interval(state.stability), std::stoi(row[8]));
        EXPECT_EQ(at97.interval(state.stability), std::stoi(row[9]));
    }
}

TEST(Fsrs, FuzzStaysInTheReferenceRanges) {
    for (const auto& row : csvRows("fsrs6_fuzz.csv")) {
        const int interval = std::stoi(row[0]);
        const int elapsed = std::stoi(row[1]);
        SCOPED_TRACE("interval " + row[0] + " after " + row[1] + " days");
        const FuzzRange range = fuzzRange(interval, elapsed);
        EXPECT_EQ(range.shortest, std::stoi(row[2]));
        EXPECT_EQ(range.longest, std::stoi(row[3]));
        EXPECT_EQ(fuzzedInterval(interval, elapsed, 0.0), range.shortest);
        EXPECT_EQ(fuzzedInterval(interval, elapsed, 0.999999), range.longest);
    }
    EXPECT_EQ(fuzzedInterval(2, 0, 0.9), 2); // short intervals are kept as they are
}

TEST(Fsrs, RetentionIsKeptWithinItsRange) {
    EXPECT_DOUBLE_EQ(Fsrs(0.5).desiredRetention(), kLowestRetention);
    EXPECT_DOUBLE_EQ(Fsrs(0.99).desiredRetention(), kHighestRetention);
    EXPECT_NEAR(Fsrs().retrievability(0, 5.0), 1.0, 1e-12);
    // At the desired retention the interval is the stability itself.
    EXPECT_EQ(Fsrs(0.9).interval(42.0), 42);
}

} // namespace
} // namespace lexibor::memory

#pragma once

// The running score of a quiz: the number of the question being asked, the number of questions
// the quiz runs to, the right answers, and the percent right, which stays empty until the first
// answer is judged.

#include <cstdint>
#include <optional>
#include <string>

namespace lexibor::quiz {

class Score {
  public:
    explicit Score(std::int64_t total) : total_(total) {}

    void askNext() { ++asked_; }
    // A question that turned out not to be askable counts neither as asked nor in the total.
    void withdrawQuestion();
    // True once the question asked lies beyond the total.
    bool isOver() const { return total_ < asked_; }

    void answeredRight();
    // A miss lengthens the quiz by one question.
    void missed();
    // A question moved past without an answer still counts in the percent.
    void leftUnanswered() { updatePercent(); }

    // "Question: 3 out of 12", "Number Correct: 1" and "Percent Correct: 33.33" on three lines.
    std::string text() const;
    // The percent as the Results table keeps it: a whole number (nearest, ties to even), 0 before
    // any judgement.
    std::int64_t storedPercent() const;

  private:
    void updatePercent();

    std::int64_t asked_ = 0;
    std::int64_t total_;
    std::int64_t correct_ = 0;
    std::optional<std::int64_t> percent_;
};

// A percent given in hundredths in its shortest decimal form: 6666 → "66.66", 1250 → "12.5",
// 10000 → "100".
std::string percentText(std::int64_t hundredths);

} // namespace lexibor::quiz

#pragma once

// The quiz options: one table of every option key with its kind and default, and a plain record
// of the values the learner stored. The options window, the question-set builder and the quizzes
// all read the defaults from this one table. The record holds text exactly as the settings store
// keeps it; the window layer fills it, so nothing here knows where the values are kept.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lexibor::quiz {

// The settings section that holds every quiz option.
inline constexpr std::string_view optionsSection = "Test";

enum class OptionKind {
    Choice,   // one of a pair of option buttons: 0 for the first, 1 for the second
    Check,    // a check box: 1 checked, 0 unchecked
    RangeEnd, // an end of the numeral range, kept as typed
    Count,    // the number of numeral questions, kept as its number
    Number    // a whole number of the review: the retention in percent, the new words a day
};

struct OptionKey {
    std::string_view name;
    OptionKind kind;
    std::string_view defaultText;
};

// Every key in the order the options window loads and stores them: the seven pairs, the 36 check
// boxes of the quizzes in the order of their control indexes, then Nmin, Nques and Nmax, then the
// review's Retention and NewPerDay, then the check boxes SpeakAns ("Speak answers") and LatinKeys
// ("Type Russian with Latin keys"). A key's control index is its position among the keys of its
// kind (twice that for a pair, whose second button follows).
std::span<const OptionKey> optionKeys();

// The key of that exact name, or nullptr.
const OptionKey* findOptionKey(std::string_view name);

// The largest number a range box may hold: the largest number the numeral words can write.
inline constexpr std::int64_t largestRangeNumber = 999'999'999'999'999;

// The whole number a stored text holds (blanks around it and leading zeros allowed), or nothing
// when it holds anything else or a number beyond largestRangeNumber.
std::optional<std::int64_t> wholeNumber(std::string_view text);

enum class Language { Russian, English };

// The name of the Master column of a language, as it appears in statements.
std::string_view columnOf(Language language);
Language otherLanguage(Language language);

class QuizOptions {
  public:
    // Stores the text of a key; throws std::invalid_argument for a name not in optionKeys().
    void set(std::string_view key, std::string text);

    // The stored text, or the key's default when none was stored.
    std::string text(std::string_view key) const;
    // A check box is on when its value is 1; any other value, or text that is no number, is off.
    bool isOn(std::string_view key) const;
    // The position chosen in a pair: 0 when the value is 0, 1 for any other value.
    int choice(std::string_view key) const;
    // The language a pair chooses: Russian for 0, English otherwise.
    Language language(std::string_view key) const;

  private:
    std::map<std::string, std::string, std::less<>> stored_;
};

} // namespace lexibor::quiz

/*
 * Holds the quiz options as text keyed by name, over a fixed table that gives each option's kind
 * and default text. Setting or reading an option goes through requireKey, so only names in the
 * table are accepted, and an unset option reads as its default. isOn, choice and language read
 * that text through wholeNumber, which accepts only trimmed plain digits up to largestRangeNumber.
 */
#include "quiz/quiz_options.h"

#include "text/letters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace lexibor::quiz {
namespace {

using enum OptionKind;

// Each entry gives the option name, its kind and the text it reads as until set. findOptionKey
// searches this array in order by exact name.
constexpr std::array keys{
    // Option pairs.
    OptionKey{"MasLang", Choice, "0"},
    OptionKey{"MasTest", Choice, "0"},
    OptionKey{"AdjLang", Choice, "0"},
    OptionKey{"NounLang", Choice, "0"},
    OptionKey{"ProLang", Choice, "0"},
    OptionKey{"VerbLang", Choice, "0"},
    OptionKey{"NumType", Choice, "0"},
    // Check boxes, by control index.
    OptionKey{"MasIncPro", Check, "1"},
    OptionKey{"NounAcc", Check, "1"},
    OptionKey{"NounDat", Check, "1"},
    OptionKey{"NounGen", Check, "1"},
    OptionKey{"NounPre", Check, "1"},
    OptionKey{"NounIns", Check, "1"},
    OptionKey{"NounPlu", Check, "1"},
    OptionKey{"ProAcc", Check, "1"},
    OptionKey{"ProDat", Check, "1"},
    OptionKey{"ProGen", Check, "1"},
    OptionKey{"ProPre", Check, "1"},
    OptionKey{"ProIns", Check, "1"},
    OptionKey{"ProPlu", Check, "1"},
    OptionKey{"VerbNow", Check, "1"},
    OptionKey{"VerbPas", Check, "1"},
    OptionKey{"VerbPar", Check, "1"},
    OptionKey{"VerbAdv", Check, "1"},
    OptionKey{"AdjLong", Check, "1"},
    OptionKey{"AdjShort", Check, "1"},
    OptionKey{"AdjAcc", Check, "1"},
    OptionKey{"AdjDat", Check, "1"},
    OptionKey{"AdjGen", Check, "1"},
    OptionKey{"AdjPre", Check, "1"},
    OptionKey{"AdjIns", Check, "1"},
    OptionKey{"AdjPlu", Check, "1"},
    OptionKey{"AdjCom", Check, "1"},
    OptionKey{"AdjSup", Check, "1"},
    OptionKey{"VerbPair", Check, "1"},
    OptionKey{"VerbImp", Check, "1"},
    OptionKey{"Ndecl", Check, "1"},
    OptionKey{"AdjUse", Check, "1"},
    OptionKey{"NounUse", Check, "1"},
    OptionKey{"VerbUse", Check, "1"},
    OptionKey{"AdjNom", Check, "1"},
    OptionKey{"NounNom", Check, "1"},
    OptionKey{"ProNom", Check, "1"},
    // Range boxes, by control index.
    OptionKey{"Nmin", RangeEnd, "1"},
    OptionKey{"Nques", Count, "10"},
    OptionKey{"Nmax", RangeEnd, "100"},
    // The review of due words.
    OptionKey{"Retention", Number, "90"},
    OptionKey{"NewPerDay", Number, "20"},
    // Hearing and typing Russian, off until the learner asks for them.
    OptionKey{"SpeakAns", Check, "0"},
    OptionKey{"LatinKeys", Check, "0"},
};

const OptionKey& requireKey(std::string_view name) {
    if (const OptionKey* key = findOptionKey(name)) {
        return *key;
    }
    // An unknown name throws std::invalid_argument, so a misspelled key fails at once instead of
    // silently reading a default.
    throw std::invalid_argument("'" + std::string(name) + "' is not a quiz option");
}

} // namespace

std::span<const OptionKey> optionKeys() {
    return keys;
}

const OptionKey* findOptionKey(std::string_view name) {
    const auto found = std::ranges::find(keys, name, &OptionKey::name);
    return found == keys.end() ? nullptr : &*found;
}

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    // For example, " 12 " trims to "12" and gives 12, while "-3", "1.5" and empty or blank text
    // give nothing, since only digits pass this check.
    const std::string_view digits = text::trim(text);
    if (digits.empty() ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars can still fail on a digit run too long for int64, and numbers above
    // largestRangeNumber are refused as well.
    if (error != std::errc() || end != digits.data() + digits.size() ||
        number > largestRangeNumber) {
        return std::nullopt;
    }
    return number;
}

std::string_view columnOf(Language language) {
    return language == Language::Russian ? "Russian" : "English";
}

Language otherLanguage(Language language) {
    return language == Language::Russian ? Language::English : Language::Russian;
}

void QuizOptions::set(std::string_view key, std::string text) {
    // The value is stored under the table's own name string for the key.
    stored_.insert_or_assign(std::string(requireKey(key).name), std::move(text));
}

std::string QuizOptions::text(std::string_view key) const {
    const OptionKey& option = requireKey(key);
    const auto stored = stored_.find(key);
    return stored == stored_.end() ? std::string(option.defaultText) : stored->second;
}

bool QuizOptions::isOn(std::string_view key) const {
    // Only text that reads as exactly 1 is on, so "2", "abc" and empty text are all off.
    return wholeNumber(text(key)) == 1;
}

int QuizOptions::choice(std::string_view key) const {
    // Only text that reads as 0 gives 0. Any other number, and any unreadable text, gives 1; for
    // example, "abc" gives 1.
    return wholeNumber(text(key)) == 0 ? 0 : 1;
}

Language QuizOptions::language(std::string_view key) const {
    // Choice 0 maps to Russian and choice 1 maps to English.
    return choice(key) == 0 ? Language::Russian : Language::English;
}

} // namespace lexibor::quiz

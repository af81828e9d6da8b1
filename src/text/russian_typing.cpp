#include "text/russian_typing.h"

#include "text/letters.h"

#include <algorithm>
#include <array>
#include <vector>

namespace lexibor::text {
namespace {

// Each line's keys typed one after another give its letter: the keys before the last give a text
// of their own (s gives с, sh gives ш, shc gives шц), and the last key turns that text into the
// letter. So the table alone decides what every key does.
constexpr std::array<LatinKeys, 35> kTable{{
    {"a", "а"},  {"b", "б"},  {"v", "в"}, {"g", "г"}, {"d", "д"},  {"e", "е"},  {"yo", "ё"},
    {"zh", "ж"}, {"z", "з"},  {"i", "и"}, {"j", "й"}, {"k", "к"},  {"l", "л"},  {"m", "м"},
    {"n", "н"},  {"o", "о"},  {"p", "п"}, {"r", "р"}, {"s", "с"},  {"t", "т"},  {"u", "у"},
    {"f", "ф"},  {"x", "х"},  {"h", "х"}, {"c", "ц"}, {"ch", "ч"}, {"sh", "ш"}, {"shch", "щ"},
    {"w", "щ"},  {"''", "ъ"}, {"y", "ы"}, {"'", "ь"}, {"e'", "э"}, {"yu", "ю"}, {"ya", "я"},
}};

// One key after a given text: the text before the cursor ends with `after` (ignoring case; empty
// matches anything), and it becomes `russian`.
struct Rule {
    std::string after;
    char key;
    std::string_view russian;
};

std::vector<Rule> buildRules();

const std::vector<Rule>& rules() {
    static const std::vector<Rule> built = buildRules();
    return built;
}

const Rule* ruleFor(std::string_view before, char key, const std::vector<Rule>& known) {
    const Rule* best = nullptr;
    for (const Rule& rule : known) {
        const std::size_t length = letterCount(rule.after);
        if (rule.key != key || (best && length <= letterCount(best->after))) {
            continue;
        }
        if (letterCount(before) >= length && toLower(lastLetters(before, length)) == rule.after) {
            best = &rule;
        }
    }
    return best;
}

// The text before the cursor after typing the keys into an empty box.
std::string typed(std::string_view keys, const std::vector<Rule>& known) {
    std::string text;
    for (const char key : keys) {
        if (const Rule* rule = ruleFor(text, key, known)) {
            text.resize(text.size() - lastLetters(text, letterCount(rule->after)).size());
            text += rule->russian;
        } else {
            text += key;
        }
    }
    return text;
}

std::vector<Rule> buildRules() {
    std::vector<LatinKeys> byLength(kTable.begin(), kTable.end());
    std::stable_sort(byLength.begin(), byLength.end(), [](const LatinKeys& a, const LatinKeys& b) {
        return a.keys.size() < b.keys.size();
    });
    std::vector<Rule> built;
    for (const LatinKeys& line : byLength) {
        const std::string_view start = line.keys.substr(0, line.keys.size() - 1);
        built.push_back({typed(start, built), line.keys.back(), line.russian});
    }
    return built;
}

bool isUpperCase(std::string_view letter) {
    return toLower(letter) != letter;
}

constexpr std::string_view kVowels = "аеёиоуыэюя";

} // namespace

std::span<const LatinKeys> latinKeyTable() {
    return kTable;
}

std::optional<TypedEdit> latinKeyEdit(std::string_view before, char32_t key) {
    if (key > 0x7F) {
        return std::nullopt;
    }
    const char typedKey = static_cast<char>(key);
    const std::string lowerKey = toLower(std::string_view(&typedKey, 1));
    const Rule* rule = ruleFor(before, lowerKey.front(), rules());
    if (!rule) {
        return std::nullopt;
    }
    const std::size_t erase = letterCount(rule->after);
    const std::string_view caseGiver =
        erase > 0 ? letterAt(lastLetters(before, erase), 0) : std::string_view(&typedKey, 1);
    const std::string russian(rule->russian);
    return TypedEdit{erase, isUpperCase(caseGiver) ? toUpper(russian) : russian};
}

std::optional<TypedEdit> stressMarkEdit(std::string_view before) {
    const std::string_view last = lastLetter(before);
    if (last == "\u0301") {
        return TypedEdit{1, ""};
    }
    if (isOneOf(last, kVowels)) {
        return TypedEdit{0, "\u0301"};
    }
    return std::nullopt;
}

} // namespace lexibor::text

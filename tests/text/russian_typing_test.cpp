/*
 * Tests Latin-key typing of Russian. Each key goes through latinKeyEdit together with the text
 * typed so far; the edit may erase letters already typed before it inserts, so sequences such as
 * sh or shch combine as typing goes on. Backspace takes off a whole Cyrillic letter. The key table
 * reaches every letter of the alphabet, and the stress-mark key adds a mark after a Russian vowel
 * or takes it away again.
 */
#include "text/russian_typing.h"

#include "text/letters.h"

#include <gtest/gtest.h>

#include <vector>

namespace lexibor::text {
namespace {

// Types the keys into an empty box with the Latin keys converted; '\b' is Backspace.
std::string typeLatin(std::string_view keys) {
    std::string box;
    for (const char key : keys) {
        if (key == '\b') {
            box = std::string(dropLast(box, 1));
        } else if (auto edit = latinKeyEdit(box, static_cast<unsigned char>(key))) {
            // erase counts letters, not bytes. For example, s gives с; then h erases that с and
            // inserts ш.
            box = std::string(dropLast(box, edit->erase)) + edit->insert;
        } else {
            // A key without an edit is appended unchanged, which is how digits, punctuation and q
            // pass through.
            box += key;
        }
    }
    return box;
}

struct TypingCase {
    std::string_view keys;
    std::string_view text;
};

TEST(LatinKeys, TypeRussianAsTheyAreTyped) {
    const std::vector<TypingCase> cases{
        {"kniga", "книга"},
        {"zhurnal", "журнал"},
        {"chaj", "чай"},
        {"shchi", "щи"},
        {"wi", "щи"},
        {"yabloko", "яблоко"},
        {"yula", "юла"},
        {"yolka", "ёлка"},
        {"xleb", "хлеб"},
        {"hleb", "хлеб"},
        {"cvetok", "цветок"},
        {"ob''yom", "объём"},
        {"sem'ya", "семья"},
        {"e'to", "это"},
        {"novye", "новые"}, // ы then е stays two letters
        {"vyyasnit'", "выяснить"},
        {"sxema", "схема"}, // x gives х where h would join the с
        {"Sh", "Ш"},
        {"SHCH", "Щ"},
        {"sH", "ш"},
        {"Moskva", "Москва"},
        {"YA", "Я"},
        {"2 kota, 3 koshki", "2 кота, 3 кошки"},
        {"q", "q"},
    };
    for (const TypingCase& c : cases) {
        EXPECT_EQ(typeLatin(c.keys), c.text) << "keys: " << c.keys;
    }
}

TEST(LatinKeys, BackspaceTakesTheWholeLetterAndTypingGoesOnFromWhatIsLeft) {
    // Typing continues only from what is left after Backspace. In shc, Backspace, h, the ц is
    // removed and the h does not join the remaining ш, so the result is шх.
    const std::vector<TypingCase> cases{
        {"zh\b", ""},         {"zh\bh", "х"},   {"s\bh", "х"},
        {"kas\bsha", "каша"}, {"shc\bh", "шх"}, {"''\b'", "ь"},
    };
    for (const TypingCase& c : cases) {
        EXPECT_EQ(typeLatin(c.keys), c.text) << "keys: " << c.keys;
    }
}

TEST(LatinKeys, TheTableTypesEveryLetterOfTheAlphabet) {
    std::string alphabet;
    for (const LatinKeys& line : latinKeyTable()) {
        EXPECT_EQ(typeLatin(line.keys), line.russian) << "keys: " << line.keys;
        // A letter reached by several key lines, such as х from x and from h, is added once. The
        // comparison therefore also requires each letter's first line in the table to come in
        // alphabet order.
        if (alphabet.find(line.russian) == std::string::npos) {
            alphabet += line.russian;
        }
    }
    EXPECT_EQ(alphabet, "абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
}

TEST(StressMarkKey, MarksAVowelAndTakesAMarkAwayAgain) {
    // {0, mark} means erase nothing and append the stress mark; once the mark is last, {1, ""}
    // erases just that mark.
    EXPECT_EQ(stressMarkEdit("кни"), (TypedEdit{0, "\u0301"}));
    EXPECT_EQ(stressMarkEdit("ОКНО"), (TypedEdit{0, "\u0301"}));
    EXPECT_EQ(stressMarkEdit("кни\u0301"), (TypedEdit{1, ""}));
    EXPECT_EQ(stressMarkEdit("кн"), std::nullopt);
    EXPECT_EQ(stressMarkEdit("book"), std::nullopt);
    EXPECT_EQ(stressMarkEdit(""), std::nullopt);
}

} // namespace
} // namespace lexibor::text

/*
 * Tests the UTF-8 letter helpers: counting, slicing and case work go by letters (code points), not
 * bytes. Slices clamp past either end rather than fail, and each invalid byte counts as one
 * letter.
 */
#include "text/letters.h"

#include <gtest/gtest.h>

namespace lexibor::text {
namespace {

TEST(Letters, CountsLettersNotBytes) {
    EXPECT_EQ(letterCount(""), 0u);
    EXPECT_EQ(letterCount("abc"), 3u);
    EXPECT_EQ(letterCount("книга"), 5u);
    // ё and ж take two bytes each and the emoji four, so these eight bytes make three letters.
    EXPECT_EQ(letterCount("ёж😀"), 3u);
}

TEST(Letters, SlicesByLettersAndClampsPastTheEnds) {
    EXPECT_EQ(firstLetters("книга", 2), "кн");
    EXPECT_EQ(firstLetters("книга", 9), "книга");
    EXPECT_EQ(lastLetters("книга", 2), "га");
    EXPECT_EQ(lastLetters("книга", 9), "книга");
    EXPECT_EQ(dropLast("книга", 1), "книг");
    EXPECT_EQ(dropLast("книга", 9), "");
    EXPECT_EQ(letterAt("книга", 0), "к");
    EXPECT_EQ(letterAt("книга", 4), "а");
    EXPECT_EQ(letterAt("книга", 5), "");
    EXPECT_EQ(lastLetter("дом"), "м");
    EXPECT_EQ(lastLetter(""), "");
}

TEST(Letters, MapsCaseForCyrillicAndLatin) {
    EXPECT_EQ(toLower("КНИГА Book Ёж"), "книга book ёж");
}

TEST(Letters, ComparesIgnoringCase) {
    EXPECT_TRUE(equalsIgnoringCase("ВеР1АаА", "вер1ааа"));
    EXPECT_TRUE(equalsIgnoringCase("VeR1AaA", "ver1aaa"));
    EXPECT_FALSE(equalsIgnoringCase("дом", "дома"));
    // е and ё stay different letters even when case is ignored.
    EXPECT_FALSE(equalsIgnoringCase("ель", "ёль"));
    EXPECT_TRUE(endsWithIgnoringCase("ЗДАНИЕ", "ие"));
    // A suffix longer than the word gives false rather than being clamped to the word's length.
    EXPECT_FALSE(endsWithIgnoringCase("е", "ие"));
}

TEST(Letters, TestsLetterMembershipIgnoringCase) {
    EXPECT_TRUE(isOneOf("Ж", "жчшщ"));
    EXPECT_TRUE(isOneOf("k", "GKX"));
    EXPECT_FALSE(isOneOf("а", "жчшщ"));
    EXPECT_FALSE(isOneOf("", "жчшщ"));
}

TEST(Letters, SurvivesInvalidUtf8) {
    // The literal is split so that b is not read as one more hex digit of the escape before it.
    const std::string broken = "a\xff\xfe"
                               "b";
    EXPECT_EQ(letterCount(broken), 4u);
    EXPECT_EQ(lastLetter(broken), "b");
    // Dropping three of the four letters leaves "a", so each of the two bad bytes counted as a
    // single letter.
    EXPECT_EQ(dropLast(broken, 3), "a");
}

TEST(Letters, TrimsBlanks) {
    EXPECT_EQ(trim("  дом \t\n"), "дом");
    EXPECT_EQ(trim("   "), "");
}

} // namespace
} // namespace lexibor::text

#include "quiz/words/labels.h"

#include "declension_table.h"

#include <gtest/gtest.h>

namespace lexibor::words {
namespace {

TEST(DeclensionLabels, EveryLabelReadsBackFromItsText) {
    for (const DeclensionLabel label : everyLabel()) {
        EXPECT_EQ(parseDeclensionLabel(labelText(label)), label) << labelText(label);
    }
    EXPECT_EQ(labelText({Gender::Feminine, GrammaticalCase::Genitive}), "Feminine Genitive");
}

TEST(DeclensionLabels, IgnoresLetterCase) {
    EXPECT_EQ(parseDeclensionLabel("fEMININE gENITIVE"),
              (DeclensionLabel{Gender::Feminine, GrammaticalCase::Genitive}));
    EXPECT_EQ(parseDeclensionLabel("plural instrumental"),
              (DeclensionLabel{Gender::Plural, GrammaticalCase::Instrumental}));
}

TEST(DeclensionLabels, RejectsAnythingButAWholeLabel) {
    for (const std::string_view text :
         {"", "In English", "Feminine", "Genitive Feminine", "Feminine  Genitive",
          " Feminine Genitive", "Feminine Genitive ", "Feminine Genitives", "Feminine Short Form",
          "Feminine\tGenitive"}) {
        EXPECT_FALSE(parseDeclensionLabel(text).has_value()) << '"' << text << '"';
    }
}

TEST(DeclensionLabels, MentionsFindsAWordAnywhereIgnoringCase) {
    EXPECT_TRUE(labelMentions("Plural Dative", "dative"));
    EXPECT_TRUE(labelMentions("xxNEUTERxx", "Neuter"));
    EXPECT_FALSE(labelMentions("Plural Dativ", "Dative"));
    EXPECT_FALSE(labelMentions("", "Dative"));
}

} // namespace
} // namespace lexibor::words

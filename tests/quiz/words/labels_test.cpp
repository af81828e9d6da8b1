/*
 * Checks the two label readers: parseDeclensionLabel accepts only one gender word, one blank and
 * one case word in that order, in any letter case, while mentionedWords flags each gender and case
 * word found anywhere in a text.
 */
#include "quiz/words/labels.h"

#include "declension_table.h"

#include <gtest/gtest.h>

namespace lexibor::words {
namespace {

// Round-trips all 24 labels, so labelText and parseDeclensionLabel must agree on every spelling;
// the last check pins the text as gender, one blank, then case.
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

// Each text here must yield no value, whether it is empty, incomplete, swapped, padded or
// misspelled.
TEST(DeclensionLabels, RejectsAnythingButAWholeLabel) {
    for (const std::string_view text :
         {"", "In English", "Feminine", "Genitive Feminine", "Feminine  Genitive",
          " Feminine Genitive", "Feminine Genitive ", "Feminine Genitives", "Feminine Short Form",
          "Feminine\tGenitive"}) {
        EXPECT_FALSE(parseDeclensionLabel(text).has_value()) << '"' << text << '"';
    }
}

TEST(DeclensionLabels, FindsGenderAndCaseWordsAnywhereIgnoringCase) {
    const MentionedWords dative = mentionedWords("Plural Dative");
    EXPECT_TRUE(dative.plural && dative.dative);
    EXPECT_FALSE(dative.masculine || dative.feminine || dative.neuter || dative.nominative ||
                 dative.accusative || dative.genitive || dative.prepositional ||
                 dative.instrumental);
    // The words run together with no blanks, so matching is by substring; the cut-off Feminin and
    // Dativ show that a word counts only when it is spelled in full.
    const MentionedWords run = mentionedWords("xxNEUTERgenitiveNominativeFeminin");
    EXPECT_TRUE(run.neuter && run.genitive && run.nominative);
    EXPECT_FALSE(run.feminine);
    EXPECT_FALSE(mentionedWords("Dativ").dative);
    EXPECT_FALSE(mentionedWords("").plural);
}

} // namespace
} // namespace lexibor::words

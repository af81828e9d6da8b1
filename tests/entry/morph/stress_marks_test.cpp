// AutoGuess reads a word the learner marked with stress marks as the same word without them.

#include "entry/morph/adjective_forms.h"
#include "entry/morph/noun_declension.h"
#include "entry/morph/verb_conjugation.h"

#include "forms_printing.h"

#include <gtest/gtest.h>

namespace lexibor::morph {
namespace {

TEST(StressMarks, AutoGuessWorksOnTheWordWithoutItsMarks) {
    const NounOptions feminine{NounGender::Feminine, false, false, NounDeclension::Declinable};
    EXPECT_EQ(guessNounForms("вода\u0301", feminine, {}), guessNounForms("вода", feminine, {}));
    EXPECT_EQ(guessAdjectiveForms("но\u0301вый", AdjectiveFormType::Both, {}),
              guessAdjectiveForms("новый", AdjectiveFormType::Both, {}));
    EXPECT_EQ(reflexOf("учи\u0301ться"), Reflex::Plain);
    EXPECT_EQ(guessVerbForms("чита\u0301ть", Reflex::None, Aspect::Imperfective, {}).forms,
              guessVerbForms("читать", Reflex::None, Aspect::Imperfective, {}).forms);
}

} // namespace
} // namespace lexibor::morph

#include "speech/stress_phonemes.h"

#include <gtest/gtest.h>

#include <vector>

namespace lexibor::speech {
namespace {

struct StressCase {
    std::string_view word;   // as marked by the learner
    std::string_view engine; // the engine's phonemes of the unmarked word
    std::string_view spoken; // empty: the engine's own reading stands
};

TEST(StressPhonemes, MoveTheStressToTheMarkedVowelAndReduceTheOthers) {
    const std::vector<StressCase> cases{
        {"за\u0301мок", "z|a|m|'o|k", "z'am@k"},
        {"замо\u0301к", "z|a|m|'o|k", ""}, // the engine's stress already
        {"кни\u0301га", "k|n|;|'i|g|a#", ""},
        {"мо\u0301локо", "m|V|l|V|k|'o", "m'ol@ka"},
        {"молоко\u0301", "m|V|l|V|k|'o", ""},
        {"му\u0301ка", "m|'u|k|a#", ""},
        {"мука\u0301", "m|'u|k|a#", "muk'a"},
        {"окно\u0301", "V|k|n|'o", ""},
        {"о\u0301кно", "V|k|n|'o", "'okna"},
        {"стрелки\u0301", "s|t|@-|r|;|'e|l|k|;|I", "st@-r;Ilk;'i"},
        {"дерево\u0301", "d;|'e|r|;|i|v|V", "d;Ir;iv'o"},
        {"моя\u0301", "m|'o|ja", "mV'ja"},
        {"книга", "k|n|;|'i|g|a#", ""},       // no mark
        {"кни\u0300га", "k|n|;|'i|g|a#", ""}, // a grave accent is not the stress
        {"ко\u0301т", "k|'o|t|V", ""},        // phonemes that do not match the letters
    };
    for (const StressCase& c : cases) {
        const auto spoken = phonemesStressedAsMarked(c.word, c.engine);
        EXPECT_EQ(spoken.value_or(""), c.spoken) << c.word;
    }
}

} // namespace
} // namespace lexibor::speech

// Form checking speed: all seventeen AutoGuess forms of a verb checked (the checker built for the
// verb, then each form judged), beside bare Hunspell spelling and stemming the same forms.

#include "comparison.h"

#include "entry/check/form_checker.h"
#include "entry/morph/verb_conjugation.h"

#include <hunspell.hxx>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace lexibor;

constexpr std::array<std::string_view, 12> verbs{"читать",   "сказать", "видеть",   "говорить",
                                                 "смотреть", "стоять",  "учиться",  "нести",
                                                 "любить",   "писать",  "мыть(ся)", "идти"};

const check::RussianDictionary* dictionary() {
    static const auto loaded = check::RussianDictionary::load(check::dictionaryLocation());
    return loaded.get();
}

morph::VerbForms formsOf(std::string_view verb) {
    return morph::guessVerbForms(verb, morph::reflexOf(verb), morph::Aspect::Imperfective, {})
        .forms;
}

void checkVerbForms(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string_view verb = verbs[next++ % verbs.size()];
        const morph::VerbForms forms = formsOf(verb);
        const check::FormChecker checker(
            *dictionary(),
            check::CheckedWord::verb(std::string(verb), morph::Aspect::Imperfective));
        for (const auto& field : morph::verbFields) {
            benchmark::DoNotOptimize(checker.check(field.name, forms.*field.member));
        }
    }
}

void bareHunspell(benchmark::State& state) {
    const std::string location = check::dictionaryLocation();
    static Hunspell hunspell((location + ".aff").c_str(), (location + ".dic").c_str());
    std::size_t next = 0;
    for (auto _ : state) {
        const morph::VerbForms forms = formsOf(verbs[next++ % verbs.size()]);
        for (const auto& field : morph::verbFields) {
            const std::string& form = forms.*field.member;
            benchmark::DoNotOptimize(hunspell.spell(form));
            benchmark::DoNotOptimize(hunspell.stem(form));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!dictionary()) {
        std::cerr << "the Russian dictionary is not available\n";
        return 1;
    }
    // The checker looks up about a hundred candidates besides the seventeen forms; its own goal
    // is at most 5 ms for a verb, printed beside the ratio.
    return lexibor::bench::runComparisons(
        argc, argv, {{"all forms of a verb checked", 10.0, checkVerbForms, bareHunspell}}, 0.5);
}

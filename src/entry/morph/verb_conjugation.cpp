#include "entry/morph/verb_conjugation.h"

#include "text/letters.h"

namespace lexibor::morph {
namespace {

constexpr std::string_view vowels = "аеоуяюёы";
// An infinitive whose last three letters are a piece of this string gets the past tense in -л.
constexpr std::string_view vowelPastEndings = "атьятьетьутьитьотьыть";

enum class Conjugation { First, Second };

// How the first conjugation treats its stem: unchanged, with the consonant alternation throughout
// the tense, or with г/ж of the -чь verbs.
enum class StemKind { Plain, Alternating, Velar };

// One row of the class table: infinitives ending in `ending` conjugate the infinitive without
// `cut` letters, plus `added`. The first row that matches applies.
struct ClassRow {
    std::string_view ending;
    std::size_t cut;
    std::string_view added;
    Conjugation conjugation = Conjugation::First;
    StemKind kind = StemKind::Plain;
    bool consonantPast = false;
};

constexpr std::array<ClassRow, 18> classRows{{
    {"овать", 5, "у"},
    {"евать", 5, "ю"},
    {"нуть", 3, "", Conjugation::First, StemKind::Alternating},
    {"еять", 3, ""},
    {"аять", 3, ""},
    {"быть", 3, "уд"},
    {"ать", 2, ""},
    {"ять", 2, ""},
    {"еть", 2, ""},
    {"ить", 3, "", Conjugation::Second},
    {"оть", 3, "", Conjugation::First, StemKind::Alternating},
    {"зть", 2, "", Conjugation::First, StemKind::Plain, true},
    {"сть", 2, "", Conjugation::First, StemKind::Plain, true},
    {"сти", 2, "", Conjugation::First, StemKind::Plain, true},
    {"ыть", 3, "о"},
    {"дти", 3, "д"},
    {"йти", 3, "д"},
    {"чь", 2, "", Conjugation::First, StemKind::Velar},
}};

// Present-tense endings that differ between the conjugations.
struct ConjugationEndings {
    std::string_view oniAfterVowel;
    std::string_view oniAfterConsonant;
    std::string_view actPreAfterVowel;
    std::string_view actPreAfterConsonant;
    std::string_view ty;
    std::string_view him;
    std::string_view my;
    std::string_view vy;
    std::string_view pasPre;
};

constexpr ConjugationEndings firstEndings{"ют", "ут", "ющий", "ущий", "ешь",
                                          "ет", "ем", "ете",  "емый"};
constexpr ConjugationEndings secondEndings{"ят", "ат", "ящий", "ащий", "ишь",
                                           "ит", "им", "ите",  "имый"};

// The stems the present-tense forms are built on: the first person singular; the third person
// plural, imperatives, active participle and adverb (whose last letter picks vowel or consonant
// endings); and the other persons with the passive participle.
struct PresentStems {
    std::string_view firstPerson;
    std::string_view main;
    std::string_view persons;
};

// First-conjugation stem with its consonant alternated (StemKind::Alternating).
std::string alternated(std::string_view stem) {
    const std::string_view last = text::lastLetter(stem);
    if (text::isOneOf(last, "бмп")) {
        return joined(stem, "л");
    }
    if (text::isOneOf(last, "тк")) {
        const bool cluster = text::letterCount(stem) >= 2 && occursIn(lowerEnding(stem, 2), "стск");
        return cluster ? joined(text::dropLast(stem, 2), "щ")
                       : joined(text::dropLast(stem, 1), "ч");
    }
    if (text::isOneOf(last, "з")) {
        return joined(text::dropLast(stem, 1), "ж");
    }
    if (text::isOneOf(last, "сх")) {
        return joined(text::dropLast(stem, 1), "ш");
    }
    return std::string(stem);
}

// Second-conjugation first-person stem (люб → любл, ход → хож, прос → прош, чист → чищ).
std::string firstPersonOf(std::string_view stem) {
    const std::string_view last = text::lastLetter(stem);
    if (text::isOneOf(last, "бпвмф")) {
        return joined(stem, "л");
    }
    if (text::isOneOf(last, "дз")) {
        return joined(text::dropLast(stem, 1), "ж");
    }
    if (text::isOneOf(last, "с")) {
        return joined(text::dropLast(stem, 1), "ш");
    }
    if (text::isOneOf(last, "т")) {
        return lowerEnding(stem, 2) == "ст" ? joined(text::dropLast(stem, 2), "щ")
                                            : joined(text::dropLast(stem, 1), "ч");
    }
    return std::string(stem);
}

// One AutoGuess run: the steps write into the run's copy of the forms, in the order the command
// calls them, and the second conjugation leaves its first-person stem for the passive participle.
class VerbRun {
  public:
    VerbRun(const VerbParts& parts, Aspect aspect, VerbForms forms)
        : parts_(parts), aspect_(aspect), guess_{std::move(forms), std::nullopt} {}

    VerbGuess finish() && { return std::move(guess_); }

    void applyClassTable() {
        const std::string_view infinitive = parts_.infinitive;
        const std::string ending = lowerEnding(infinitive, 5);
        for (const ClassRow& row : classRows) {
            if (ending.ends_with(row.ending)) {
                applyRow(row, joined(text::dropLast(infinitive, row.cut), row.added));
                return;
            }
        }
    }

    // Past tense in -л of the infinitives in -ать, -ять, -еть, -уть, -ить, -оть, -ыть.
    void writeVowelPast() {
        const std::string_view infinitive = parts_.infinitive;
        if (text::letterCount(infinitive) < 3 ||
            !occursIn(lowerEnding(infinitive, 3), vowelPastEndings)) {
            return;
        }
        const std::string_view stem = text::dropLast(infinitive, 2);
        writePast(stem, "л", "вший");
        if (aspect_ == Aspect::Perfective) {
            guess_.forms.Adverb = joined(stem, "в", parts_.afterAdverb);
        }
    }

    void writePassivePast() {
        const std::string_view infinitive = parts_.infinitive;
        const std::string ending = lowerEnding(infinitive, 3);
        const std::string_view stem = text::dropLast(infinitive, 2);
        if (ending == "ать" || ending == "ять") {
            guess_.forms.PasPast = joined(stem, "нный");
        } else if (ending == "оть" || ending == "еть" || ending == "уть" || ending == "ыть") {
            guess_.forms.PasPast = joined(stem, "тый");
        } else if (ending == "ить" && guess_.firstPersonStem) {
            guess_.forms.PasPast = joined(*guess_.firstPersonStem, "енный");
        }
    }

  private:
    void applyRow(const ClassRow& row, const std::string& stem) {
        if (stem.empty()) {
            return;
        }
        if (row.conjugation == Conjugation::Second) {
            conjugateSecond(stem);
            return;
        }
        conjugateFirst(stem, row.kind);
        if (row.consonantPast) {
            writeConsonantPast();
        }
    }

    void conjugateFirst(const std::string& stem, StemKind kind) {
        if (kind == StemKind::Velar) {
            const std::string p = joined(stem, "г");
            const std::string q = joined(stem, "ж");
            writePast(p, "", "ший");
            writePresent({p, p, q}, firstEndings);
            return;
        }
        const std::string p = kind == StemKind::Alternating ? alternated(stem) : stem;
        writePresent({p, p, p}, firstEndings);
    }

    void conjugateSecond(const std::string& stem) {
        guess_.firstPersonStem = firstPersonOf(stem);
        writePresent({*guess_.firstPersonStem, stem, stem}, secondEndings);
    }

    void writeConsonantPast() {
        const std::string_view stem = text::dropLast(parts_.infinitive, 2);
        writePast(stem, "", "ший");
        if (aspect_ == Aspect::Perfective) {
            guess_.forms.Adverb = joined(stem, "ши", parts_.afterVowel);
        }
    }

    void writePast(std::string_view stem, std::string_view masculine, std::string_view participle) {
        VerbForms& forms = guess_.forms;
        forms.PastMale = joined(stem, masculine, parts_.afterConsonant);
        forms.PastFem = joined(stem, "ла", parts_.afterVowel);
        forms.PastNeut = joined(stem, "ло", parts_.afterVowel);
        forms.PastPlur = joined(stem, "ли", parts_.afterVowel);
        forms.ActPast = joined(stem, participle, parts_.afterConsonant);
    }

    void writePresent(const PresentStems& stems, const ConjugationEndings& endings) {
        VerbForms& forms = guess_.forms;
        const std::string_view c = parts_.afterConsonant;
        const std::string_view v = parts_.afterVowel;
        if (text::isOneOf(text::lastLetter(stems.main), vowels)) {
            forms.Ya = joined(stems.firstPerson, "ю", v);
            forms.Oni = joined(stems.main, endings.oniAfterVowel, c);
            forms.Imper1 = joined(stems.main, "й", c);
            forms.Imper2 = joined(stems.main, "йте", v);
            forms.ActPre = joined(stems.main, endings.actPreAfterVowel, c);
        } else {
            forms.Ya = joined(stems.firstPerson, "у", v);
            forms.Oni = joined(stems.main, endings.oniAfterConsonant, c);
            forms.Imper1 = joined(stems.main, "и", v);
            forms.Imper2 = joined(stems.main, "ите", v);
            forms.ActPre = joined(stems.main, endings.actPreAfterConsonant, c);
        }
        if (aspect_ == Aspect::Imperfective) {
            forms.Adverb = joined(stems.main, "я", v);
        }
        forms.Ty = joined(stems.persons, endings.ty, c);
        forms.Him = joined(stems.persons, endings.him, c);
        forms.My = joined(stems.persons, endings.my, c);
        forms.Vy = joined(stems.persons, endings.vy, v);
        forms.PasPre = joined(stems.persons, endings.pasPre);
    }

    VerbParts parts_;
    Aspect aspect_;
    VerbGuess guess_;
};

} // namespace

Reflex reflexOf(std::string_view markedForm) {
    const std::string dictionaryForm = text::withoutStressMarks(markedForm);
    if (lowerEnding(dictionaryForm, 4) == "(ся)") {
        return Reflex::Parenthesised;
    }
    if (lowerEnding(dictionaryForm, 2) == "ся") {
        return Reflex::Plain;
    }
    return Reflex::None;
}

VerbParts verbParts(std::string_view dictionaryForm, Reflex reflex) {
    switch (reflex) {
    case Reflex::Parenthesised:
        return {text::dropLast(dictionaryForm, 4), "(ся)", "(сь)", "(шись)"};
    case Reflex::Plain:
        return {text::dropLast(dictionaryForm, 2), "ся", "сь", "шись"};
    default:
        return {dictionaryForm, "", "", ""};
    }
}

// A stress mark is no letter of the word: the rules read the word without its marks.
VerbGuess guessVerbForms(std::string_view markedForm, Reflex reflex, Aspect aspect,
                         VerbForms forms) {
    const std::string dictionaryForm = text::withoutStressMarks(markedForm);
    VerbRun run(verbParts(dictionaryForm, reflex), aspect, std::move(forms));
    run.applyClassTable();
    run.writeVowelPast();
    run.writePassivePast();
    return std::move(run).finish();
}

} // namespace lexibor::morph

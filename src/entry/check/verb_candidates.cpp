// Candidate forms of a verb. The present tense comes from several hypotheses about the verb's
// class (first conjugation with or without a consonant alternation, second conjugation for -ить,
// -еть and -ать/-ять verbs such as видеть, смотреть, стоять, слышать, the -авать, -овать,
// -евать, -нять, -сти and -чь classes, the table of irregular verbs); participles, imperatives
// and verbal adverbs are built only on the present and past forms the dictionary confirms.

#include "entry/check/candidates.h"
#include "entry/check/irregular_words.h"
#include "entry/check/russian_dictionary.h"
#include "entry/check/russian_spelling.h"

#include "text/letters.h"

#include <algorithm>

#include <array>

namespace lexibor::check {
namespace {

using namespace spelling;

constexpr std::array<std::string_view, 6> personFields{"Ya", "Ty", "Him", "My", "Vy", "Oni"};
constexpr std::array<std::string_view, 4> pastFields{"PastMale", "PastFem", "PastNeut", "PastPlur"};

// One hypothesis about the present tense: its six forms, and the stem the imperative and the
// present verbal adverb are built on.
struct PresentTense {
    std::array<std::string, 6> forms;
    std::string imperativeStem;
    Trust trust = Trust::Inflection;
};

bool endsInVowel(std::string_view stem) {
    return isVowel(lastOf(stem));
}

// First conjugation: first for я and они, rest for the other persons. A stem ending in a vowel,
// in ь or marked soft takes ю/ют.
PresentTense firstConjugation(const std::string& first, const std::string& rest,
                              bool soft = false) {
    const bool vowel = soft || endsInVowel(first) || endsIn(first, "ь");
    return {{first + (vowel ? "ю" : "у"), rest + "ешь", rest + "ет", rest + "ем", rest + "ете",
             first + (vowel ? "ют" : "ут")},
            first};
}

// Second conjugation on the stem, with the first person on its alternated stem.
PresentTense secondConjugation(const std::string& stem) {
    const std::string first = alternated(stem);
    const bool hard = isSibilant(lastOf(first));
    const bool hardStem = isSibilant(lastOf(stem));
    return {{first + (hard ? "у" : "ю"), stem + "ишь", stem + "ит", stem + "им", stem + "ите",
             stem + (hardStem ? "ат" : "ят")},
            stem};
}

class VerbGenerator {
  public:
    VerbGenerator(const CheckedWord& word, const Confirmation& confirmed,
                  const Inflected& inflected)
        : reflex_(morph::reflexOf(word.dictionaryForm)),
          parts_(morph::verbParts(word.dictionaryForm, reflex_)), infinitive_(parts_.infinitive),
          perfective_(word.aspect == morph::Aspect::Perfective), confirmed_(confirmed),
          inflected_(inflected) {}

    Candidates run() {
        if (text::letterCount(infinitive_) < 3) {
            return {};
        }
        addIrregular();
        addPresentHypotheses();
        addPastHypotheses();
        addPresentDerivatives();
        addPastDerivatives();
        addPassivePast();
        addPassiveByRule();
        return std::move(candidates_);
    }

  private:
    // The form with the verb's reflexive ending: сь after a vowel, ся after a consonant, шись
    // after the -в of a past adverb; in parentheses for a dictionary form written with "(ся)".
    std::string reflexive(std::string form) const {
        if (reflex_ == morph::Reflex::None) {
            return form;
        }
        const std::string_view suffix = endsIn(form, "в")   ? parts_.afterAdverb
                                        : endsInVowel(form) ? parts_.afterVowel
                                                            : parts_.afterConsonant;
        return form + std::string(suffix);
    }

    std::string add(std::string_view field, const std::string& form,
                    Trust trust = Trust::Inflection) {
        const bool passive = field == "PasPre" || field == "PasPast";
        if (passive && reflex_ == morph::Reflex::Plain) {
            return form; // a reflexive verb has no passive participles
        }
        std::string written = passive ? form : reflexive(form);
        candidates_.add(field, written, trust);
        return written;
    }

    bool confirmedForm(const std::string& written, Trust trust) const {
        return confirmed_({written, trust});
    }

    void addIrregular() {
        const std::string key = comparable(infinitive_);
        for (const IrregularVerb& verb : irregularVerbs()) {
            if (!endsIn(key, verb.ending)) {
                continue;
            }
            const std::string prefix = cut(infinitive_, text::letterCount(verb.ending));
            PresentTense present;
            present.trust = Trust::Table;
            for (std::size_t person = 0; person < 6; ++person) {
                present.forms[person] = prefix + std::string(verb.present[person]);
            }
            present.imperativeStem = cut(present.forms[5], 2);
            if (!verb.imperative.empty()) {
                imperatives_.push_back(prefix + std::string(verb.imperative));
            }
            presents_.push_back(std::move(present));
            if (!verb.past[0].empty()) {
                std::array<std::string, 4> past;
                for (std::size_t form = 0; form < 4; ++form) {
                    past[form] = prefix + std::string(verb.past[form]);
                }
                pasts_.push_back({past, Trust::Table});
            }
        }
    }

    void addPresentHypotheses() {
        const std::string& inf = infinitive_;
        const std::string cut2 = cut(inf, 2);
        const std::string cut3 = cut(inf, 3);
        if (endsIn(inf, "овать") || endsIn(inf, "евать")) {
            const std::string base = cut(inf, 5);
            const bool hard = isSibilant(lastOf(base)) || endsIn(base, "ц");
            const std::string stem = base + (endsIn(inf, "овать") || hard ? "у" : "ю");
            presents_.push_back(firstConjugation(stem, stem));
        }
        if (endsIn(inf, "авать")) {
            PresentTense present = firstConjugation(cut(inf, 4), cut(inf, 4));
            present.imperativeStem = cut2;
            presents_.push_back(std::move(present));
        }
        if (endsIn(inf, "нять")) {
            const std::string base = cut(inf, 4);
            for (const char* stem : {"йм", "ним", "м"}) {
                presents_.push_back(firstConjugation(base + stem, base + stem));
            }
        }
        if (endsIn(inf, "нуть")) {
            presents_.push_back(firstConjugation(cut3, cut3));
        }
        if (endsIn(inf, "ать") || endsIn(inf, "ять") || endsIn(inf, "еть")) {
            presents_.push_back(firstConjugation(cut2, cut2));
            presents_.push_back(secondConjugation(cut3));
            if (!endsIn(inf, "еть")) {
                const std::string changed = alternated(cut3);
                PresentTense present = firstConjugation(changed, changed);
                present.imperativeStem = changed;
                presents_.push_back(std::move(present));
            }
        }
        if (endsIn(inf, "ить")) {
            presents_.push_back(secondConjugation(cut3));
            presents_.push_back(firstConjugation(cut3 + "ь", cut3 + "ь"));
            presents_.push_back(firstConjugation(cut2, cut2));
        }
        if (endsIn(inf, "оть")) {
            presents_.push_back(firstConjugation(cut3, cut3, true));
        }
        if (endsIn(inf, "уть") || endsIn(inf, "ыть")) {
            presents_.push_back(firstConjugation(cut2, cut2));
            presents_.push_back(firstConjugation(cut3 + "о", cut3 + "о"));
        }
        for (const std::string& stem : consonantStems()) {
            presents_.push_back(firstConjugation(stem, stem));
        }
        if (endsIn(inf, "чь")) {
            presents_.push_back(firstConjugation(cut2 + "г", cut2 + "ж"));
            presents_.push_back(firstConjugation(cut2 + "к", cut2 + "ч"));
        }
    }

    // Present stems of -сти, -сть, -зти, -зть verbs: нес-, вед-, мет-, греб-, лез-.
    std::vector<std::string> consonantStems() const {
        if (!endsIn(infinitive_, "сти") && !endsIn(infinitive_, "сть") &&
            !endsIn(infinitive_, "зти") && !endsIn(infinitive_, "зть")) {
            return {};
        }
        const std::string stem = cut(infinitive_, 2);
        if (endsIn(stem, "з")) {
            return {stem};
        }
        const std::string base = cut(stem, 1);
        return {stem, base + "д", base + "т", base + "б"};
    }

    void addPastHypotheses() {
        const std::string& inf = infinitive_;
        if (text::isOneOf(lastOf(cut(inf, 2)), "аяеуиоы") && endsIn(inf, "ть")) {
            addPast(cut(inf, 2) + "л", cut(inf, 2) + "л", Trust::Inflection);
        }
        if (endsIn(inf, "нуть")) {
            addPast(cut(inf, 4), cut(inf, 4), Trust::Derivation);
        }
        for (const std::string& stem : consonantStems()) {
            const bool dropped = text::isOneOf(lastOf(stem), "дт");
            const std::string masculine = dropped ? cut(stem, 1) + "л" : stem;
            addPast(masculine, masculine, Trust::Derivation);
        }
        if (endsIn(inf, "чь")) {
            addPast(cut(inf, 2) + "г", cut(inf, 2) + "г", Trust::Derivation);
            addPast(cut(inf, 2) + "к", cut(inf, 2) + "к", Trust::Derivation);
        }
    }

    // A past tense on the masculine form and the stem of the other forms (нес, нес-ла; читал,
    // читал-а). The dictionary lists the past of -сти and -чь verbs as words of their own.
    void addPast(const std::string& masculine, const std::string& stem, Trust trust) {
        const std::string other = endsIn(stem, "л") ? stem : stem + "л";
        pasts_.push_back({{masculine, other + "а", other + "о", other + "и"}, trust});
    }

    void addPresentDerivatives() {
        std::vector<Evidence> evidence;
        for (const PresentTense& present : presents_) {
            evidence.push_back(evidenceFor(present));
        }
        const bool anyInflected =
            std::find(evidence.begin(), evidence.end(), Evidence::Inflected) != evidence.end();
        for (std::size_t at = 0; at < presents_.size(); ++at) {
            const PresentTense& present = presents_[at];
            const bool outdone =
                evidence[at] == Evidence::Bare && present.trust != Trust::Table && anyInflected;
            if (outdone) {
                continue; // лечу is no form of летать
            }
            const std::array<std::string, 6> written = addPresent(present, personTrust(present));
            if (evidence[at] == Evidence::None) {
                continue;
            }
            const std::string& they = present.forms[5];
            const std::string& we = present.forms[3];
            // An imperfective verb forms it on its third person plural without exception
            // (поят, поящий).
            const bool regular =
                !perfective_ && present.trust == Trust::Inflection && inflected_(written[5]);
            add("ActPre", cut(they, 1) + "щий", regular ? Trust::Rule : Trust::Derivation);
            add("PasPre", we + "ый", Trust::Derivation);
            if (endsIn(we, "ем") && !endsInVowel(cut(we, 2))) {
                add("PasPre", cut(we, 2) + "омый", Trust::Derivation);
            }
            addImperatives(present.imperativeStem);
            addPresentAdverb(present.imperativeStem);
            firstPersonStems_.push_back(cut(present.forms[0], 1));
            presentStems_.push_back(cut(present.forms[1], 3));
        }
        for (const std::string& imperative : imperatives_) {
            addImperative(imperative, Trust::Table);
        }
    }

    // How the dictionary confirms a present tense: by its first person or third person plural
    // inflected from the verb itself, or only by forms it lists bare, which may belong to another
    // verb (лечу, of лететь, looks like a present of летать). Where one present is inflected from
    // the verb, those confirmed only by bare forms are dropped, derivatives and all.
    enum class Evidence { None, Bare, Inflected };

    Evidence evidenceFor(const PresentTense& present) const {
        const std::string first = reflexive(present.forms[0]);
        const std::string they = reflexive(present.forms[5]);
        if (inflected_(first) || inflected_(they)) {
            return Evidence::Inflected;
        }
        if (confirmedForm(first, present.trust) || confirmedForm(they, present.trust)) {
            return Evidence::Bare;
        }
        return Evidence::None;
    }

    std::array<std::string, 6> addPresent(const PresentTense& present, Trust trust) {
        std::array<std::string, 6> written;
        for (std::size_t person = 0; person < 6; ++person) {
            written[person] = add(personFields[person], present.forms[person], trust);
        }
        return written;
    }

    // A present tense the dictionary gives in the third persons only, as words of their own
    // (требуется, требуются: the verb's impersonal use), counts in the other persons by rule.
    Trust personTrust(const PresentTense& present) const {
        if (present.trust != Trust::Inflection) {
            return present.trust;
        }
        const std::string him = reflexive(present.forms[2]);
        const std::string they = reflexive(present.forms[5]);
        const bool thirdPersonsOnly = confirmedForm(him, present.trust) &&
                                      confirmedForm(they, present.trust) && !inflected_(him) &&
                                      !inflected_(they);
        return thirdPersonsOnly ? Trust::Rule : present.trust;
    }

    // After a vowel the imperative is -й (читай, рождайся), also where the dictionary leaves it
    // out, unless the dictionary gives the end-stressed -и (пои, таи).
    void addImperatives(const std::string& stem) {
        if (endsInVowel(stem)) {
            addImperative(stem + "й", Trust::Rule);
            addImperative(stem + "и", Trust::Derivation);
            return;
        }
        std::vector<std::string> forms;
        if (endsIn(stem, "ь")) {
            forms = {cut(stem, 1) + "ей"};
        } else {
            forms = {stem + "и", stem + "ь"};
        }
        for (const std::string& form : forms) {
            addImperative(form, Trust::Derivation);
        }
    }

    // The plural imperative follows from a confirmed singular (скажи, скажите) and from nothing
    // else: стави-те would be the present tense ставите.
    void addImperative(const std::string& singular, Trust trust) {
        if (confirmedForm(add("Imper1", singular, trust), trust)) {
            add("Imper2", singular + "те", Trust::Rule);
        }
    }

    void addPresentAdverb(const std::string& stem) {
        if (endsIn(stem, "ь")) {
            return;
        }
        adverbs_[0].push_back(stem + (isSibilant(lastOf(stem)) ? "а" : "я"));
    }

    void addPastDerivatives() {
        for (const auto& [forms, trust] : pasts_) {
            std::array<std::string, 4> written;
            for (std::size_t form = 0; form < 4; ++form) {
                written[form] = add(pastFields[form], forms[form], trust);
            }
            if (!confirmedForm(written[0], trust) && !confirmedForm(written[1], trust)) {
                continue;
            }
            const std::string& masculine = forms[0];
            if (endsIn(masculine, "шел")) {
                add("ActPast", cut(masculine, 2) + "едший", Trust::Derivation);
            } else if (endsIn(masculine, "л")) {
                // A past in -л after the vowel of the infinitive gives it without exception
                // (пиливший).
                add("ActPast", cut(masculine, 1) + "вший",
                    trust == Trust::Inflection ? Trust::Rule : Trust::Derivation);
                adverbs_[1].push_back(cut(masculine, 1) + "в");
                adverbs_[1].push_back(cut(masculine, 1) + "вши");
            } else {
                add("ActPast", masculine + "ший", Trust::Derivation);
                adverbs_[1].push_back(masculine + "ши");
            }
        }
        if (perfective_) {
            std::swap(adverbs_[0], adverbs_[1]);
        }
        for (const auto& group : adverbs_) {
            for (const std::string& adverb : group) {
                add("Adverb", adverb, Trust::Derivation);
            }
        }
    }

    void addPassivePast() {
        const std::string& inf = infinitive_;
        const std::string cut2 = cut(inf, 2);
        if (endsIn(inf, "ать") || endsIn(inf, "ять")) {
            add("PasPast", cut2 + "нный", Trust::Derivation);
        }
        if (endsIn(inf, "ить") || endsIn(inf, "еть") || endsIn(inf, "сти") || endsIn(inf, "зти") ||
            endsIn(inf, "чь")) {
            for (const std::string& stem : firstPersonStems_) {
                add("PasPast", stem + "енный", Trust::Derivation);
            }
            for (const std::string& stem : presentStems_) {
                if (!stem.empty()) {
                    add("PasPast", stem + "енный", Trust::Derivation);
                }
            }
            add("PasPast", cut(inf, 3) + "енный", Trust::Derivation);
        }
        add("PasPast", cut2 + "тый", Trust::Derivation);
        if (endsIn(inf, "ереть")) {
            add("PasPast", cut(inf, 3) + "тый", Trust::Derivation);
        }
    }

    // An imperfective verb the dictionary gives a past passive participle of takes an object,
    // so it has a present passive participle too, regular where the dictionary leaves it out
    // (строенный → строимый). The other way round it does not hold: many imperfective verbs
    // with a present passive participle have no past one (понимаемый, not пониманный).
    void addPassiveByRule() {
        if (!perfective_ && anyConfirmed("PasPast")) {
            candidates_.countFirstByRule("PasPre");
        }
    }

    bool anyConfirmed(std::string_view field) const {
        const auto& candidates = candidates_.of(field);
        return std::any_of(candidates.begin(), candidates.end(),
                           [this](const Candidate& candidate) {
                               return confirmedForm(candidate.text, candidate.trust);
                           });
    }

    morph::Reflex reflex_;
    morph::VerbParts parts_;
    std::string infinitive_;
    bool perfective_;
    const Confirmation& confirmed_;
    const Inflected& inflected_;
    std::vector<PresentTense> presents_;
    std::vector<std::pair<std::array<std::string, 4>, Trust>> pasts_;
    std::vector<std::string> imperatives_;
    std::vector<std::string> firstPersonStems_;
    std::vector<std::string> presentStems_;
    // Present adverbs (читая, принеся), then past ones (прочитав, принесши); a perfective verb
    // takes the past ones first.
    std::array<std::vector<std::string>, 2> adverbs_;
    Candidates candidates_;
};

} // namespace

Candidates verbCandidates(const CheckedWord& word, const Confirmation& confirmed,
                          const Inflected& inflected) {
    return VerbGenerator(word, confirmed, inflected).run();
}

} // namespace lexibor::check

// Candidate case forms of a noun: the ordinary declension with the changes the AutoGuess rules
// leave out (fleeting vowels, spelling after ж ш ч щ ц and г к х, -ия and -мя nouns, masculine
// nouns in -а/-я, plurals in -а, -ья, -ане, -ята, genitive plurals with an inserted vowel) and
// the table of irregular nouns.

#include "entry/check/candidates.h"
#include "entry/check/irregular_words.h"
#include "entry/check/russian_spelling.h"

#include "text/letters.h"

namespace lexibor::check {
namespace {

using namespace spelling;
using morph::NounGender;

// The singular endings of one declension pattern, in the box order Acc, Dat, Gen, Pre, Ins;
// several endings of one case are separated by '|'. "=" stands for the dictionary form itself.
struct SingularPattern {
    std::string_view acc, dat, gen, pre, ins;
};

class NounGenerator {
  public:
    NounGenerator(const CheckedWord& word, const Confirmation& confirmed)
        : word_(word.dictionaryForm), options_(word.nounOptions), confirmed_(confirmed) {}

    Candidates run() {
        addIrregular();
        switch (options_.declension) {
        case morph::NounDeclension::Indeclinable:
            addIndeclinable();
            break;
        case morph::NounDeclension::Adjectival:
            addAdjectival();
            break;
        case morph::NounDeclension::Declinable:
            if (options_.gender != NounGender::Plural) {
                addSingular();
            }
            addPlural();
            break;
        }
        return std::move(candidates_);
    }

  private:
    void add(std::string_view field, std::string text, Trust trust = Trust::Inflection) {
        candidates_.add(field, std::move(text), trust);
    }

    void addIrregular() {
        if (const IrregularNoun* irregular = irregularNoun(word_)) {
            for (std::size_t box = 0; box < irregular->forms.size(); ++box) {
                addEndings(morph::nounFields[box].name, {""}, irregular->forms[box], Trust::Table);
            }
        }
    }

    void addIndeclinable() {
        for (const auto& field : morph::nounFields) {
            add(field.name, word_);
        }
    }

    // Stems for the endings, best first: the stem and the stem without a fleeting vowel.
    std::vector<std::string> stemsOf(const std::string& stem) const {
        std::vector<std::string> stems{stem};
        if (std::string fleeting = withoutFleetingVowel(stem); !fleeting.empty()) {
            stems.push_back(std::move(fleeting));
        }
        return stems;
    }

    void addEndings(std::string_view field, const std::vector<std::string>& stems,
                    std::string_view endings, Trust trust = Trust::Inflection) {
        std::size_t start = 0;
        while (start <= endings.size()) {
            const std::size_t bar = std::min(endings.find('|', start), endings.size());
            const std::string_view ending = endings.substr(start, bar - start);
            for (const std::string& stem : stems) {
                add(field, ending == "=" ? word_ : stem + std::string(ending), trust);
            }
            start = bar + 1;
        }
    }

    void addPattern(const std::vector<std::string>& stems, const SingularPattern& pattern) {
        addEndings("AccSing", stems, pattern.acc);
        addEndings("DatSing", stems, pattern.dat);
        addEndings("GenSing", stems, pattern.gen);
        addEndings("PreSing", stems, pattern.pre);
        addEndings("InsSing", stems, pattern.ins);
    }

    bool softStemBeforeEnding(const std::string& stem) const { return endsIn(stem, "и"); }

    void addSingular() {
        const std::string stem = cut(word_, 1);
        const std::string_view last = lastOf(word_);
        const bool animate = options_.animate;
        const bool hissing = isSibilant(lastOf(stem)) || endsIn(stem, "ц");
        if (text::isOneOf(last, "ая")) {
            // Feminine nouns, and masculine ones such as папа, дядя, мужчина.
            const bool soft = text::isOneOf(last, "я");
            const std::string_view iya = softStemBeforeEnding(stem) ? "и" : "е";
            addPattern({stem}, soft ? SingularPattern{"ю", iya, "и", iya, "ей|ею"}
                                    : SingularPattern{"у", "е", takesI(lastOf(stem)) ? "и" : "ы",
                                                      "е", hissing ? "ей|ой|ою" : "ой|ою"});
        } else if (endsIn(word_, "мя")) {
            addPattern({stem + "ен"}, {"=", "и", "и", "и", "ем"});
        } else if (text::isOneOf(last, "оеё")) {
            const bool soft = !text::isOneOf(last, "о") && !hissing;
            const std::string_view pre = softStemBeforeEnding(stem) ? "и" : "е";
            addPattern({stem}, soft
                                   ? SingularPattern{"=", "ю", "я", pre, "ем"}
                                   : SingularPattern{"=", "у", "а", "е", hissing ? "ем|ом" : "ом"});
        } else if (text::isOneOf(last, "ь") && options_.gender != NounGender::Masculine) {
            addPattern(stemsOf(stem), {"=", "и", "и", "и", "ью"});
            add("InsSing", word_ + "ю");
        } else if (text::isOneOf(last, "ьй")) {
            const std::string_view pre = softStemBeforeEnding(stem) ? "и" : "е";
            addPattern(stemsOf(stem), {animate ? "я|=" : "=|я", "ю", "я", pre, "ем"});
        } else {
            addPattern(stemsOf(word_),
                       {animate ? "а|=" : "=|а", "у", "а", "е", hissing ? "ом|ем" : "ом"});
        }
    }

    // Nominative plural candidates, best first. The dictionary lists a plural with a changed
    // stem as a word of its own (углы, сны, времена, стулья, котята).
    std::vector<Candidate> nominativePlurals() const {
        constexpr Trust regular = Trust::Inflection;
        constexpr Trust ownWord = Trust::Derivation;
        if (options_.gender == NounGender::Plural) {
            return {{word_, regular}};
        }
        const std::string stem = cut(word_, 1);
        const std::string_view last = lastOf(word_);
        if (endsIn(word_, "мя")) {
            return {{stem + "ена", ownWord}};
        }
        if (text::isOneOf(last, "ая")) {
            return {{text::isOneOf(last, "я") ? stem + "и" : withY(stem), regular}};
        }
        if (text::isOneOf(last, "о")) {
            return {{stem + "а", regular}, {stem + "и", regular}, {stem + "ья", ownWord}};
        }
        if (text::isOneOf(last, "её")) {
            return {{stem + "я", regular}, {stem + "а", regular}};
        }
        if (text::isOneOf(last, "ьй")) {
            std::vector<Candidate> plurals{{stem + "и", regular}};
            if (std::string fleeting = withoutFleetingVowel(stem); !fleeting.empty()) {
                plurals.push_back({fleeting + "и", ownWord});
            }
            plurals.push_back({stem + "я", regular});
            return plurals;
        }
        std::vector<Candidate> plurals{{withY(word_), regular}};
        if (std::string fleeting = withoutFleetingVowel(word_); !fleeting.empty()) {
            plurals.push_back({withY(fleeting), ownWord});
        }
        plurals.push_back({word_ + "а", regular});
        plurals.push_back({word_ + "ья", ownWord});
        if (endsIn(word_, "анин") || endsIn(word_, "янин")) {
            plurals.push_back({cut(word_, 2) + "е", ownWord});
        }
        if (endsIn(word_, "онок") || endsIn(word_, "енок") || endsIn(word_, "ёнок")) {
            plurals.push_back({cut(word_, 4) + (endsIn(word_, "онок") ? "ата" : "ята"), ownWord});
        }
        return plurals;
    }

    // The plural forms built on the nominative plurals the dictionary confirms (all of them
    // when it confirms none).
    void addPlural() {
        if (options_.singularOnly) {
            return;
        }
        std::vector<std::string> plurals;
        std::vector<std::string> bases;
        for (const Candidate& plural : nominativePlurals()) {
            add("NomPlur", plural.text, plural.trust);
            plurals.push_back(plural.text);
            if (confirmed_({plural.text, Trust::Inflection})) {
                bases.push_back(plural.text);
            }
        }
        for (const std::string& base : bases.empty() ? plurals : bases) {
            addPluralCases(base, bases.empty() ? Trust::Inflection : Trust::Rule);
        }
        addAccusativePlural();
    }

    // The dative, instrumental and prepositional plural follow from a confirmed nominative
    // plural without exception; the genitive does not.
    void addPluralCases(const std::string& plural, Trust trust) {
        const std::string stem = cut(plural, 1);
        const std::string_view before = lastOf(stem);
        const bool soft = endsIn(plural, "я") ||
                          (endsIn(plural, "и") && !takesI(before) && !text::isOneOf(before, "ц"));
        add("DatPlur", stem + (soft ? "ям" : "ам"), trust);
        add("InsPlur", stem + (soft ? "ями" : "ами"), trust);
        add("PrePlur", stem + (soft ? "ях" : "ах"), trust);
        // Nouns in -ие, -ия, -ье and feminine nouns in -ь form it without exception (зданий,
        // армий, счастий, тетрадей), also where the dictionary leaves it out.
        if (trust == Trust::Rule && (endsIn(word_, "ие") || endsIn(word_, "ия"))) {
            add("GenPlur", stem + "й", Trust::Rule);
        } else if (trust == Trust::Rule && endsIn(word_, "ье")) {
            add("GenPlur", cut(stem, 1) + "ий", Trust::Rule); // здоровий, счастий
        } else if (trust == Trust::Rule && endsIn(word_, "ь") &&
                   options_.gender == NounGender::Feminine) {
            add("GenPlur", stem + "ей", Trust::Rule);
        } else if (trust == Trust::Rule && takesBareStem(stem)) {
            add("GenPlur", stem, Trust::Rule);
        }
        // The dictionary lists many genitive plurals as words of their own (окон, отцов).
        for (std::string& genitive : genitivePlurals(plural, stem, soft)) {
            add("GenPlur", std::move(genitive), Trust::Derivation);
        }
    }

    // Nouns in -а and -о whose stem ends in one consonant after a vowel form the genitive
    // plural as the bare stem (погод, музык, начал); only a cluster takes a fleeting vowel.
    bool takesBareStem(const std::string& stem) const {
        const std::size_t length = text::letterCount(stem);
        return (endsIn(word_, "а") || endsIn(word_, "о")) && length >= 2 &&
               !isVowel(lastOf(stem)) && !text::isOneOf(lastOf(stem), "йь") &&
               isVowel(text::letterAt(stem, length - 2));
    }

    // Genitive plural candidates, best first. A feminine noun in -ь takes -ей only (тетрадей),
    // and -ей never follows a vowel or ц: армией and курицей are instrumental singulars.
    std::vector<std::string> genitivePlurals(const std::string& plural, const std::string& stem,
                                             bool soft) const {
        const std::string_view before = lastOf(stem);
        if (endsIn(word_, "ь") && options_.gender == NounGender::Feminine) {
            return {stem + "ей"};
        }
        std::vector<std::string> zero{stem};
        for (std::string& inserted : withFleetingVowel(stem)) {
            zero.push_back(std::move(inserted));
        }
        if (isVowel(before)) {
            zero = {stem + "й"};
        } else if (text::isOneOf(before, "ь")) {
            zero = {cut(stem, 1) + "ей", stem + "ев", cut(stem, 1) + "ий"};
        }
        std::vector<std::string> ov{stem + (isVowel(before) ? "ев" : "ов"), stem + "ев"};
        if (!isVowel(before) && !text::isOneOf(before, "ц")) {
            ov.push_back(stem + "ей");
        }
        if ((endsIn(plural, "я") || endsIn(word_, "я")) && !text::isOneOf(before, "ьи")) {
            ov.insert(ov.begin(), stem + "ь");
        }
        const bool masculineFirst =
            options_.gender == NounGender::Masculine && !endsIn(word_, "а") && !endsIn(word_, "я");
        if (masculineFirst && soft) {
            return ov;
        }
        std::vector<std::string> result = masculineFirst ? ov : zero;
        const std::vector<std::string>& rest = masculineFirst ? zero : ov;
        result.insert(result.end(), rest.begin(), rest.end());
        return result;
    }

    // Accusative: the genitive for an animate noun, the nominative otherwise.
    void addAccusativePlural() {
        const auto same = candidates_.of(options_.animate ? "GenPlur" : "NomPlur");
        for (const Candidate& candidate : same) {
            add("AccPlur", candidate.text, candidate.trust);
        }
    }

    void addAdjectival() {
        const std::string stem = cut(word_, 2);
        const bool after = takesI(lastOf(stem));
        const bool soft = endsIn(word_, "ий") && !after;
        const std::string_view i = soft || after ? "и" : "ы";
        const bool singular = options_.gender != NounGender::Plural;
        if (singular && options_.gender == NounGender::Feminine) {
            addPattern({stem}, soft ? SingularPattern{"юю", "ей", "ей", "ей", "ей"}
                                    : SingularPattern{"ую", "ой|ей", "ой|ей", "ой|ей", "ой|ей"});
        } else if (singular) {
            const std::string_view acc =
                options_.animate && options_.gender == NounGender::Masculine
                    ? (soft ? "его" : "ого|его")
                    : "=";
            addPattern({stem}, soft ? SingularPattern{acc, "ему", "его", "ем", "им"}
                                    : SingularPattern{acc, "ому|ему", "ого|его", "ом|ем",
                                                      after ? "им" : "ым"});
        }
        if (options_.singularOnly) {
            return;
        }
        const std::string iStem = stem + std::string(i);
        add("NomPlur", iStem + "е");
        add("DatPlur", iStem + "м");
        add("GenPlur", iStem + "х");
        add("PrePlur", iStem + "х");
        add("InsPlur", iStem + "ми");
        addAccusativePlural();
    }

    std::string word_;
    morph::NounOptions options_;
    const Confirmation& confirmed_;
    Candidates candidates_;
};

} // namespace

Candidates nounCandidates(const CheckedWord& word, const Confirmation& confirmed) {
    return NounGenerator(word, confirmed).run();
}

} // namespace lexibor::check

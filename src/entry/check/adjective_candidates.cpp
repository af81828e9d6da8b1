// Candidate comparatives, superlatives and short forms of an adjective: consonant alternations
// before -е, dropped suffixes -к-/-ок- (высокий → выше, широкий → шире), fleeting vowels in the
// masculine short form (полный → полон, крепкий → крепок, спокойный → спокоен), spelling after
// ж ш ч щ and г к х, and the few comparatives no rule gives.

#include "entry/check/candidates.h"
#include "entry/check/russian_dictionary.h"
#include "entry/check/russian_spelling.h"

#include "text/letters.h"

#include <array>
#include <utility>

namespace lexibor::check {
namespace {

using namespace spelling;

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> irregularComparatives{{
    {"хороший", "лучше"},
    {"плохой", "хуже"},
    {"большой", "больше"},
    {"маленький", "меньше"},
    {"малый", "меньше"},
    {"ранний", "раньше"},
    {"сладкий", "слаще"},
    {"далекий", "дальше"},
    {"долгий", "дольше"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> irregularSuperlatives{{
    {"хороший", "лучший"},
    {"плохой", "худший"},
    {"маленький", "меньший"},
    {"большой", "больший"},
}};

template <std::size_t N>
std::string_view
lookUpTable(const std::array<std::pair<std::string_view, std::string_view>, N>& table,
            std::string_view word) {
    const std::string key = comparable(word);
    for (const auto& [adjective, form] : table) {
        if (adjective == key) {
            return form;
        }
    }
    return {};
}

class AdjectiveGenerator {
  public:
    AdjectiveGenerator(const CheckedWord& word, const Confirmation& confirmed,
                       const Inflected& inflected)
        : word_(word.dictionaryForm), longForm_(endsIn(word_, "й")),
          stem_(longForm_ ? cut(word_, 2) : word_),
          qualitative_(isQualitative(confirmed, inflected)), confirmed_(confirmed) {}

    Candidates run() {
        if (longForm_) {
            addComparatives();
        }
        addShortForms();
        return std::move(candidates_);
    }

  private:
    void add(std::string_view field, std::string text, Trust trust = Trust::Derivation) {
        candidates_.add(field, std::move(text), trust);
    }

    // A qualitative adjective has short forms and degrees of comparison, regular ones unless the
    // dictionary gives others; the dictionary shows the adjective is one by inflecting from it a
    // comparative in -ее, a short form or an adverb in -о (краснее, красна, социально), or by
    // listing its feminine short form bare (хороша), even where it leaves out the rest
    // (социальна, главна). Adverbs in -и (русски) and first parts of compounds listed bare
    // (русско-, особо) show nothing.
    bool isQualitative(const Confirmation& confirmed, const Inflected& inflected) const {
        if (!longForm_) {
            return false;
        }
        // After a soft or hissing stem -ее is the long neuter (летнее, хорошее), no comparative.
        const bool hard = !endsIn(word_, "ий");
        return (hard && inflected(stem_ + "ее")) || confirmed({stem_ + "а", Trust::Inflection}) ||
               inflected(stem_ + "о");
    }

    // The trust of a regular hard form: made by rule for a qualitative adjective, else only what
    // the dictionary inflects from it. A soft adjective's regular forms are soft (летня).
    Trust regular() const {
        return qualitative_ && !endsIn(word_, "ний") ? Trust::Rule : Trust::Inflection;
    }

    // Superlatives are made from fewer adjectives than comparatives: -ейший by rule only on a
    // comparative in -ее of a hard stem the dictionary gives, inflected from the adjective or as
    // a word of its own (краснее → краснейший, прямее → прямейший); -айший (тишайший, but not
    // сушайший) never. After a soft or hissing stem -ее is the long neuter (синее), no sign of
    // a comparative.
    Trust superlativeTrust() const {
        const bool comparative =
            !endsIn(word_, "ий") && confirmed_({stem_ + "ее", Trust::Derivation});
        return comparative ? Trust::Rule : Trust::Derivation;
    }

    // The trust of the comparative in -ее. A hard stem that takes no consonant alternation forms
    // it without exception (краснее, леснее, голубее), also where the dictionary leaves out an
    // adjective's comparatives; whether a relative adjective is used in the comparative at all
    // is not the dictionary's to tell. Velar and hissing stems alternate or drop the vowel (тише,
    // свежее), dental ones may alternate (моложе, проще): those count only as the dictionary
    // gives them.
    Trust comparativeTrust() const {
        const std::string_view last = lastOf(stem_);
        if (takesI(last)) {
            return Trust::Derivation;
        }
        if (!endsIn(word_, "ий") && alternatedStems().empty()) {
            return Trust::Rule;
        }
        return regular();
    }

    // The stem without a suffix -к-, -ок-, -ек- (высок → выс, широк → шир, глубок → глуб),
    // or empty when it has none.
    std::string withoutK() const {
        if (endsIn(stem_, "ок") || endsIn(stem_, "ек")) {
            return cut(stem_, 2);
        }
        if (endsIn(stem_, "к") && text::letterCount(stem_) > 2) {
            return cut(stem_, 1);
        }
        return {};
    }

    void addComparatives() {
        add("Comp", std::string(lookUpTable(irregularComparatives, word_)), Trust::Table);
        add("Super", std::string(lookUpTable(irregularSuperlatives, word_)), Trust::Table);
        for (const std::string& changed : alternatedStems()) {
            add("Comp", changed + "е");
            add("Super", changed + "айший");
        }
        if (isSibilant(lastOf(stem_))) {
            add("Comp", stem_ + "е"); // старше, младше
        }
        if (const std::string changed = alternated(stem_);
            endsIn(changed, "л") && !endsIn(stem_, "л")) {
            add("Comp", changed + "е"); // a labial with л: дешевле
        }
        // Velar and hissing stems alternate or drop the vowel (тихий → тише, свежий → свежее).
        add("Comp", stem_ + "ее", comparativeTrust());
        add("Super", stem_ + "ейший", superlativeTrust());
        if (endsIn(word_, "ий")) {
            // синее, хорошее: the long neuter form, a comparative only where the dictionary lists
            // it as one (свежее).
            candidates_.exclude("Comp", stem_ + "ее");
        }
        if (const std::string shorter = withoutK(); !shorter.empty()) {
            add("Super", alternated(shorter) + "айший");
            add("Comp", alternated(shorter) + "е");
            add("Comp", shorter + "е");
            add("Comp", shorter + "ше");
            add("Comp", shorter + "ьше");
            add("Comp", shorter + "же");
        }
    }

    // The stem with the consonant alternation of a comparative in -е: тих → тиш, and the ь
    // that goes with л and away before ч (мелк → мельч, горьк → горч); none for a stem the
    // alternation leaves alone or ends in a labial.
    std::vector<std::string> alternatedStems() const {
        const std::string changed = alternated(stem_);
        if (changed == stem_ || text::isOneOf(lastOf(changed), "л")) {
            return {};
        }
        std::vector<std::string> stems{changed};
        if (endsIn(changed, "лч")) {
            stems.push_back(cut(changed, 1) + "ьч");
        }
        if (endsIn(changed, "ьч")) {
            stems.push_back(cut(changed, 2) + "ч");
        }
        return stems;
    }

    // Masculine short forms, best first: the bare stem, then with a vowel put back. Adjectives in
    // -нный and -ный keep -ен without exception (государствен, главен), also where the dictionary
    // leaves the form out.
    void addMasculineShortForms() {
        add("ShortMas", stem_, Trust::Inflection);
        if (!longForm_) {
            return;
        }
        if (endsIn(stem_, "йн")) {
            add("ShortMas", cut(stem_, 2) + "ен", Trust::Inflection);
            add("ShortMas", cut(stem_, 2) + "ин", Trust::Inflection);
        }
        if (endsIn(stem_, "нн")) {
            add("ShortMas", cut(stem_, 1), Trust::Rule);
        }
        const std::vector<std::string> withVowel = withFleetingVowel(stem_);
        for (const std::string& form : withVowel) {
            const bool inN = endsIn(form, "ен") && &form == &withVowel.front();
            add("ShortMas", form, inN ? Trust::Rule : Trust::Inflection);
        }
    }

    // Short forms count where the dictionary inflects them from the adjective or lists them bare:
    // as words of their own they are often nouns (долг, особа).
    void addShortForms() {
        const std::string_view last = lastOf(stem_);
        const bool soft = endsIn(word_, "ний");
        if (soft) {
            // The soft short forms follow from the soft long form without exception.
            add("ShortMas", stem_ + "ь", Trust::Inflection);
            add("ShortFem", stem_ + "я", Trust::Rule);
            add("ShortNeu", stem_ + "е", Trust::Rule);
            add("ShortPlu", stem_ + "и", Trust::Rule);
        }
        addMasculineShortForms();
        if (longForm_ && !qualitative_ && !soft) {
            excludeRegularShortForms();
            return;
        }
        add("ShortFem", stem_ + "а", regular());
        add("ShortNeu", stem_ + "о", regular());
        if (isSibilant(last) || text::isOneOf(last, "ц")) {
            add("ShortNeu", stem_ + "е", Trust::Inflection);
        }
        add("ShortPlu", withY(stem_), regular());
    }

    // A relative adjective (русский, деревянный) has no short forms: the dictionary's words of
    // that shape are adverbs (русски, деревянно) or first parts of compounds (русско-).
    void excludeRegularShortForms() {
        candidates_.exclude("ShortFem", stem_ + "а");
        candidates_.exclude("ShortNeu", stem_ + "о");
        candidates_.exclude("ShortNeu", stem_ + "е");
        candidates_.exclude("ShortPlu", withY(stem_));
    }

    std::string word_;
    bool longForm_;
    std::string stem_;
    bool qualitative_;
    const Confirmation& confirmed_;
    Candidates candidates_;
};

} // namespace

Candidates adjectiveCandidates(const CheckedWord& word, const Confirmation& confirmed,
                               const Inflected& inflected) {
    return AdjectiveGenerator(word, confirmed, inflected).run();
}

} // namespace lexibor::check

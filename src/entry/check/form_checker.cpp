/*
 * Judges a written form for one column of a word against the Russian dictionary. The constructor
 * works out the word's lemmas (the part after its last hyphen, the masculine adjectives of an
 * adjectivally declined noun, and the spelling with brackets opened), runs the class's candidate
 * generator with accepts as its confirmation, and keeps in accepted_ what the dictionary takes per
 * column. check passes a form listed there, or one the dictionary inflects from the word when the
 * column has no table form and the form is neither excluded nor suggested for another column;
 * otherwise it returns up to three suggestions. Look-ups are cached, and ownHeadwords_ grows as
 * accepts confirms derived forms, so later inflectedFrom answers depend on earlier acceptances.
 */
#include "entry/check/form_checker.h"

#include "entry/morph/adjective_forms.h"
#include "text/letters.h"

#include <algorithm>

namespace lexibor::check {
namespace {

// check stops collecting suggestions once it has this many.
constexpr std::size_t suggestionLimit = 3;

// The candidates the dictionary accepts, field by field; where it accepts a form of the table of
// irregular words, only those.
template <typename Record, std::size_t N>
void keepAccepted(const Candidates& candidates, const std::array<morph::Field<Record>, N>& fields,
                  const std::function<bool(std::string_view, const Candidate&)>& accepts,
                  Candidates& accepted) {
    for (const auto& field : fields) {
        std::vector<Candidate> kept;
        std::vector<Candidate> byRule;
        for (const Candidate& candidate : candidates.of(field.name)) {
            // A Rule candidate is first tried as Inflection; if the dictionary knows it, it joins
            // kept, else it waits in byRule. With A (Rule, unknown) and B (Derivation, accepted),
            // kept is {B} and A is dropped.
            if (candidate.trust == Trust::Rule) {
                (accepts(field.name, {candidate.text, Trust::Inflection}) ? kept : byRule)
                    .push_back(candidate);
            } else if (accepts(field.name, candidate)) {
                kept.push_back(candidate);
            }
        }
        // Forms made by rule count only where the dictionary knows none of the column's forms.
        if (kept.empty()) {
            kept = std::move(byRule);
        }
        // Once any kept candidate is Table, every other one is dropped: for хороший a Comp column
        // keeping лучше loses хорошее.
        const bool irregular =
            std::any_of(kept.begin(), kept.end(),
                        [](const Candidate& candidate) { return candidate.trust == Trust::Table; });
        for (Candidate& candidate : kept) {
            if (!irregular || candidate.trust == Trust::Table) {
                // accepted.add applies the vowel and duplicate filters again.
                accepted.add(field.name, std::move(candidate.text), candidate.trust);
            }
        }
    }
}

// The form without the parenthesised part, and the form with the parentheses dropped:
// мою(сь) → мою, моюсь.
std::pair<std::string, std::string> unbracketed(std::string_view form) {
    // Offsets are in bytes. Without '(' open is npos, and find from npos also gives npos, so the
    // form comes back twice unchanged; a ')' is searched only after the '('.
    const std::size_t open = form.find('(');
    const std::size_t close = form.find(')', open);
    if (close == std::string_view::npos) {
        return {std::string(form), std::string(form)};
    }
    // For мою(сь): plain joins the text before '(' and after ')' into мою, full keeps the
    // bracketed part without brackets, моюсь.
    std::string plain = std::string(form.substr(0, open)) + std::string(form.substr(close + 1));
    std::string full = std::string(form.substr(0, open)) +
                       std::string(form.substr(open + 1, close - open - 1)) +
                       std::string(form.substr(close + 1));
    return {std::move(plain), std::move(full)};
}

// The word up to and including its last hyphen (вице-), or empty.
std::string_view hyphenatedPart(std::string_view word) {
    // rfind takes the last hyphen, so a word with two hyphens keeps both leading parts in the
    // prefix.
    const std::size_t hyphen = word.rfind('-');
    return hyphen == std::string_view::npos ? std::string_view() : word.substr(0, hyphen + 1);
}

// The masculine adjectives a noun declined as an adjective may be filed under: столовая →
// столовый, животное → животный, мастерская → мастерской, передняя → передний.
std::vector<std::string> adjectiveLemmas(std::string_view noun) {
    // Under three letters dropping the two-letter ending would leave too little stem; столовая
    // gives stem столов and столовый, столовий, столовой.
    if (text::letterCount(noun) < 3) {
        return {};
    }
    const std::string stem(text::dropLast(noun, 2));
    return {stem + "ый", stem + "ий", stem + "ой"};
}

} // namespace

std::string doubtfulFormNote(std::string_view dictionaryForm) {
    return "Not found as a form of «" + std::string(dictionaryForm) + "» in the Russian dictionary";
}

FormChecker::FormChecker(const RussianDictionary& dictionary, CheckedWord word)
    : dictionary_(dictionary), word_(std::move(word)) {
    // The hyphen prefix and the brackets are worked out on the trimmed comparable spelling, and
    // the rest is cut by the prefix's byte size from that same string.
    const std::string written = comparable(text::trim(word_.dictionaryForm));
    hyphenated_ = hyphenatedPart(written);
    const auto [plain, full] = unbracketed(std::string_view(written).substr(hyphenated_.size()));
    // The plain form is always first; readingsOf compares it with reflexiveLemma_ to tell whether
    // the word was written with brackets.
    plainLemmas_ = {plain};
    if (word_.wordClass == WordClass::Noun &&
        word_.nounOptions.declension == morph::NounDeclension::Adjectival) {
        for (std::string& lemma : adjectiveLemmas(plain)) {
            plainLemmas_.push_back(std::move(lemma));
        }
    }
    reflexiveLemma_ = full;
    // The generators call these lambdas while the constructor runs, and accepts reads the lemma
    // fields through readingsOf, so those must be set before this point.
    const Confirmation confirmed = [this](const Candidate& candidate) {
        return accepts(candidate);
    };
    // A form the generator excluded from a column counts there only as a headword of its own; this
    // reads generated_, so it must be assigned before keepAccepted runs.
    const auto acceptedIn = [this](std::string_view field, const Candidate& candidate) {
        if (generated_.isExcluded(field, candidate.text)) {
            return lookUp(candidate.text).headword;
        }
        return accepts(candidate);
    };
    switch (word_.wordClass) {
    case WordClass::Noun:
        generated_ = nounCandidates(word_, confirmed);
        keepAccepted(generated_, morph::nounFields, acceptedIn, accepted_);
        break;
    case WordClass::Adjective:
        generated_ = adjectiveCandidates(
            word_, confirmed, [this](std::string_view form) { return inflectedFromWord(form); });
        keepAccepted(generated_, morph::adjectiveFields, acceptedIn, accepted_);
        break;
    case WordClass::Verb:
        generated_ = verbCandidates(
            word_, confirmed, [this](std::string_view form) { return inflectedFromWord(form); });
        keepAccepted(generated_, morph::verbFields, acceptedIn, accepted_);
        break;
    }
}

FormCheck FormChecker::check(std::string_view field, std::string_view written) const {
    const std::string form = text::withoutStressMarks(written);
    const std::string_view trimmed = text::trim(form);
    // Blank text or an accepted candidate passes at once. A form merely inflected from the word
    // passes only when no table form rules the column, the form is not excluded, and no other
    // column suggests it: земли typed as the dative of земля is doubtful because the genitive
    // offers it.
    if (trimmed.empty() || isSuggested(field, trimmed) ||
        (!hasTableForm(field) && !generated_.isExcluded(field, trimmed) &&
         !isSuggestedElsewhere(field, trimmed) && inflectedFromWord(trimmed))) {
        return {};
    }
    // Suggestions skip the written form itself, compared in comparable spelling.
    FormCheck result{true, {}};
    const std::string self = comparable(trimmed);
    for (const Candidate& candidate : accepted_.of(field)) {
        if (result.suggestions.size() < suggestionLimit && comparable(candidate.text) != self) {
            result.suggestions.push_back(candidate.text);
        }
    }
    return result;
}

bool FormChecker::isSuggestedElsewhere(std::string_view field, std::string_view form) const {
    // Looks through every other column of the word's class, named by the morph field tables.
    const auto otherField = [&](const auto& fields) {
        return std::any_of(fields.begin(), fields.end(), [&](const auto& other) {
            return other.name != field && isSuggested(other.name, form);
        });
    };
    switch (word_.wordClass) {
    case WordClass::Noun:
        return otherField(morph::nounFields);
    case WordClass::Adjective:
        return otherField(morph::adjectiveFields);
    case WordClass::Verb:
        return otherField(morph::verbFields);
    }
    return false;
}

bool FormChecker::hasTableForm(std::string_view field) const {
    const auto& candidates = accepted_.of(field);
    return std::any_of(candidates.begin(), candidates.end(),
                       [](const Candidate& candidate) { return candidate.trust == Trust::Table; });
}

bool FormChecker::isSuggested(std::string_view field, std::string_view form) const {
    const std::string self = comparable(form);
    const auto& candidates = accepted_.of(field);
    return std::any_of(candidates.begin(), candidates.end(), [&self](const Candidate& candidate) {
        return comparable(candidate.text) == self;
    });
}

std::optional<std::string_view> FormChecker::inflectedPart(std::string_view form) const {
    // Takes as many leading letters as hyphenated_ holds and compares them in comparable spelling;
    // without a hyphen the head is empty and matches, so the whole form is returned.
    const std::string_view head = text::firstLetters(form, text::letterCount(hyphenated_));
    if (comparable(head) != hyphenated_) {
        return std::nullopt;
    }
    return form.substr(head.size());
}

std::vector<FormChecker::Reading> FormChecker::readingsOf(std::string_view written) const {
    const std::optional<std::string_view> inflected = inflectedPart(written);
    if (!inflected) {
        // A form lacking the unchanging part gets a reading with no lemmas: inflectedFrom rejects
        // it, though acceptsReading may still take it as a word by its trust.
        return {{std::string(written), {}}};
    }
    const std::string_view form = *inflected;
    if (plainLemmas_.front() == reflexiveLemma_) {
        return {{std::string(form), plainLemmas_}};
    }
    // For a bracketed word, an unbracketed form may belong to either verb, so one reading carries
    // both lemma sets: for мыть(ся), мою is checked against мыть and мыться.
    if (form.find('(') == std::string_view::npos) {
        std::vector<std::string> lemmas = plainLemmas_;
        lemmas.push_back(reflexiveLemma_);
        return {{std::string(form), std::move(lemmas)}};
    }
    // A bracketed form yields two readings, and accepts requires both to pass.
    auto [plain, full] = unbracketed(form);
    return {{std::move(plain), plainLemmas_}, {std::move(full), {reflexiveLemma_}}};
}

bool FormChecker::accepts(const Candidate& candidate) const {
    const std::vector<Reading> readings = readingsOf(candidate.text);
    const bool accepted =
        std::all_of(readings.begin(), readings.end(), [&](const Reading& reading) {
            return acceptsReading(reading, candidate.trust);
        });
    // Only accepted candidates above Inflection record their headwords, so forms inflected from
    // them (скажите from скажи) later count through inflectedFrom; this happens during generation,
    // so earlier confirmations affect later ones.
    if (accepted && candidate.trust != Trust::Inflection) {
        for (const Reading& reading : readings) {
            if (lookUp(reading.form).headword) {
                ownHeadwords_.insert(comparable(reading.form));
            }
        }
    }
    return accepted;
}

bool FormChecker::inflectedFromWord(std::string_view form) const {
    const std::vector<Reading> readings = readingsOf(form);
    return std::all_of(readings.begin(), readings.end(),
                       [this](const Reading& reading) { return inflectedFrom(reading); });
}

bool FormChecker::inflectedFrom(const Reading& reading) const {
    if (reading.lemmas.empty()) {
        return false; // the form lacks the word's unchanging part
    }
    const WordLookup& lookup = lookUp(reading.form);
    // A reading passes when any lemma the dictionary gives for the form is one of the reading's
    // lemmas or a headword recorded by accepts.
    return std::any_of(lookup.lemmas.begin(), lookup.lemmas.end(), [&](const std::string& lemma) {
        return std::find(reading.lemmas.begin(), reading.lemmas.end(), lemma) !=
                   reading.lemmas.end() ||
               ownHeadwords_.contains(lemma);
    });
}

bool FormChecker::acceptsReading(const Reading& reading, Trust trust) const {
    // Rule candidates need no dictionary entry at all.
    if (trust == Trust::Rule) {
        return true;
    }
    const WordLookup& lookup = lookUp(reading.form);
    if (!lookup.isWord) {
        return false;
    }
    if (inflectedFrom(reading)) {
        return true;
    }
    // Beyond being inflected from the word, a Table form counts as any word, a Derivation also as
    // a headword or bare listing, an Inflection only as a bare listing.
    switch (trust) {
    case Trust::Table:
        return true;
    case Trust::Derivation:
        return lookup.headword || lookup.bare;
    case Trust::Inflection:
        return lookup.bare;
    case Trust::Rule:
        return true;
    }
    return false;
}

const WordLookup& FormChecker::lookUp(const std::string& form) const {
    // Caches each dictionary result by exact text; references into an unordered_map survive later
    // inserts, so callers may hold the returned reference.
    auto found = lookups_.find(form);
    if (found == lookups_.end()) {
        found = lookups_.emplace(form, dictionary_.lookUp(form)).first;
    }
    return found->second;
}

} // namespace lexibor::check

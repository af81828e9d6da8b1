#include "entry/check/form_checker.h"

#include "entry/morph/adjective_forms.h"
#include "text/letters.h"

#include <algorithm>

namespace lexibor::check {
namespace {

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
        const bool irregular =
            std::any_of(kept.begin(), kept.end(),
                        [](const Candidate& candidate) { return candidate.trust == Trust::Table; });
        for (Candidate& candidate : kept) {
            if (!irregular || candidate.trust == Trust::Table) {
                accepted.add(field.name, std::move(candidate.text), candidate.trust);
            }
        }
    }
}

// The form without the parenthesised part, and the form with the parentheses dropped:
// мою(сь) → мою, моюсь.
std::pair<std::string, std::string> unbracketed(std::string_view form) {
    const std::size_t open = form.find('(');
    const std::size_t close = form.find(')', open);
    if (close == std::string_view::npos) {
        return {std::string(form), std::string(form)};
    }
    std::string plain = std::string(form.substr(0, open)) + std::string(form.substr(close + 1));
    std::string full = std::string(form.substr(0, open)) +
                       std::string(form.substr(open + 1, close - open - 1)) +
                       std::string(form.substr(close + 1));
    return {std::move(plain), std::move(full)};
}

} // namespace

std::string doubtfulFormNote(std::string_view dictionaryForm) {
    return "Not found as a form of «" + std::string(dictionaryForm) + "» in the Russian dictionary";
}

FormChecker::FormChecker(const RussianDictionary& dictionary, CheckedWord word)
    : dictionary_(dictionary), word_(std::move(word)) {
    const auto [plain, full] = unbracketed(text::trim(word_.dictionaryForm));
    plainLemma_ = comparable(plain);
    reflexiveLemma_ = comparable(full);
    const Confirmation confirmed = [this](const Candidate& candidate) {
        return accepts(candidate);
    };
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
        generated_ = adjectiveCandidates(word_);
        keepAccepted(generated_, morph::adjectiveFields, acceptedIn, accepted_);
        break;
    case WordClass::Verb:
        generated_ = verbCandidates(word_, confirmed);
        keepAccepted(generated_, morph::verbFields, acceptedIn, accepted_);
        break;
    }
}

FormCheck FormChecker::check(std::string_view field, std::string_view form) const {
    const std::string_view trimmed = text::trim(form);
    if (trimmed.empty() || isSuggested(field, trimmed) ||
        (!hasTableForm(field) && !generated_.isExcluded(field, trimmed) &&
         !isSuggestedElsewhere(field, trimmed) && inflectedFromWord(trimmed))) {
        return {};
    }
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

std::vector<FormChecker::Reading> FormChecker::readingsOf(std::string_view form) const {
    if (plainLemma_ == reflexiveLemma_) {
        return {{std::string(form), {plainLemma_}}};
    }
    if (form.find('(') == std::string_view::npos) {
        return {{std::string(form), {plainLemma_, reflexiveLemma_}}};
    }
    auto [plain, full] = unbracketed(form);
    return {{std::move(plain), {plainLemma_}}, {std::move(full), {reflexiveLemma_}}};
}

bool FormChecker::accepts(const Candidate& candidate) const {
    const std::vector<Reading> readings = readingsOf(candidate.text);
    const bool accepted =
        std::all_of(readings.begin(), readings.end(), [&](const Reading& reading) {
            return acceptsReading(reading, candidate.trust);
        });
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
    const WordLookup& lookup = lookUp(reading.form);
    return std::any_of(lookup.lemmas.begin(), lookup.lemmas.end(), [&](const std::string& lemma) {
        return std::find(reading.lemmas.begin(), reading.lemmas.end(), lemma) !=
                   reading.lemmas.end() ||
               ownHeadwords_.contains(lemma);
    });
}

bool FormChecker::acceptsReading(const Reading& reading, Trust trust) const {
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
    auto found = lookups_.find(form);
    if (found == lookups_.end()) {
        found = lookups_.emplace(form, dictionary_.lookUp(form)).first;
    }
    return found->second;
}

} // namespace lexibor::check

/*
 * Keeps a word's candidate forms per column in the order they were added, drops texts without a
 * vowel or already present, and records forms excluded from a column. Columns are found by linear
 * search over a vector of pairs, so a column's position follows the first add to it. Excluded
 * forms go through comparable on both storing and querying, so isExcluded matches them in that
 * spelling.
 */
#include "entry/check/candidates.h"

#include "entry/check/russian_dictionary.h"
#include "entry/check/russian_spelling.h"

#include "text/letters.h"

#include <algorithm>

namespace lexibor::check {

namespace {

// Every Russian word form holds a vowel; a candidate without one (дн) is an abbreviation at best.
bool hasVowel(std::string_view form) {
    // Walks letters through text::letterCount and text::letterAt rather than raw bytes; an empty
    // form has no letters and yields false.
    for (std::size_t at = 0, count = text::letterCount(form); at < count; ++at) {
        if (spelling::isVowel(text::letterAt(form, at))) {
            return true;
        }
    }
    return false;
}

} // namespace

void Candidates::add(std::string_view field, std::string text, Trust trust) {
    // Empty text fails here too, so an empty table lookup (an adjective with no irregular form)
    // adds nothing.
    if (!hasVowel(text)) {
        return;
    }
    auto slot = std::find_if(fields_.begin(), fields_.end(),
                             [field](const auto& entry) { return entry.first == field; });
    if (slot == fields_.end()) {
        fields_.emplace_back(std::string(field), std::vector<Candidate>{});
        // The earlier iterator may be invalidated by emplace_back reallocating, so slot is taken
        // again from end(), where the new column now sits.
        slot = fields_.end() - 1;
    }
    auto& list = slot->second;
    // Duplicates compare raw text; the first add keeps its trust, and a later add of the same text
    // with another trust is ignored, so the order of adds decides the trust.
    if (std::none_of(list.begin(), list.end(),
                     [&text](const Candidate& candidate) { return candidate.text == text; })) {
        list.push_back({std::move(text), trust});
    }
}

const std::vector<Candidate>& Candidates::of(std::string_view field) const {
    // A static empty vector lets the method return a reference even for a column nothing was added
    // to.
    static const std::vector<Candidate> none;
    const auto slot = std::find_if(fields_.begin(), fields_.end(),
                                   [field](const auto& entry) { return entry.first == field; });
    return slot == fields_.end() ? none : slot->second;
}

void Candidates::countFirstByRule(std::string_view field) {
    const auto slot = std::find_if(fields_.begin(), fields_.end(),
                                   [field](const auto& entry) { return entry.first == field; });
    // Table candidates keep their trust so that keepAccepted still lets them push out the rest of
    // the column.
    if (slot != fields_.end() && !slot->second.empty() &&
        slot->second.front().trust != Trust::Table) {
        slot->second.front().trust = Trust::Rule;
    }
}

void Candidates::exclude(std::string_view field, std::string text) {
    excluded_.emplace_back(std::string(field), comparable(text));
}

bool Candidates::isExcluded(std::string_view field, std::string_view text) const {
    const std::string form = comparable(text);
    return std::any_of(excluded_.begin(), excluded_.end(), [&](const auto& entry) {
        return entry.first == field && entry.second == form;
    });
}

} // namespace lexibor::check

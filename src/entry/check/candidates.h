#pragma once

// What the form checker works from: the word being checked, and for each of its forms the
// candidates that richer rules of Russian grammar give for that form, best first.

#include "entry/morph/noun_forms.h"
#include "entry/morph/verb_conjugation.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexibor::check {

enum class WordClass { Noun, Adjective, Verb };

// A word as its entry window knows it: class, dictionary form and the options that decide its
// forms. Options of other classes are ignored.
struct CheckedWord {
    WordClass wordClass = WordClass::Noun;
    std::string dictionaryForm;
    morph::NounOptions nounOptions;
    morph::Aspect aspect = morph::Aspect::Imperfective;

    static CheckedWord noun(std::string word, const morph::NounOptions& options) {
        return {WordClass::Noun, std::move(word), options, morph::Aspect::Imperfective};
    }
    static CheckedWord adjective(std::string word) {
        return {WordClass::Adjective, std::move(word), {}, morph::Aspect::Imperfective};
    }
    static CheckedWord verb(std::string word, morph::Aspect aspect) {
        return {WordClass::Verb, std::move(word), {}, aspect};
    }
};

// How much a candidate needs from the dictionary to count as a form of the word. Every candidate
// counts when the dictionary inflects it from the word itself; besides that:
enum class Trust {
    // an inflected form also counts when the dictionary lists it bare (окон, писем);
    Inflection,
    // a participle, verbal adverb, imperative, comparative, short form or past tense of a -сти or
    // -чь verb also counts when the dictionary lists it as a word of its own (читающий, скажи,
    // тише, несла), and so does every form the dictionary inflects from it (скажите, несло);
    Derivation,
    // a form of the table of irregular words counts when it is a word at all (люди for человек);
    // once the dictionary knows it, it is the only form of its column that counts (лучше, not
    // хорошее, for хороший);
    Table,
    // a regular ending on a form the dictionary confirmed counts as it is (женам on жены): the
    // dictionary leaves out many rare forms that follow without exception.
    Rule,
};

struct Candidate {
    std::string text;
    Trust trust = Trust::Inflection;
};

// Candidates by form (named after the list columns), in the order they were added.
class Candidates {
  public:
    // Adds `text` for `field`, unless it holds no vowel (or is empty) or is already there.
    void add(std::string_view field, std::string text, Trust trust);

    // The candidates of a field; empty for a field nothing was added to.
    const std::vector<Candidate>& of(std::string_view field) const;

    // The first candidate of `field` counts by rule from now on (unless it comes from the table
    // of irregular words): the regular form of a column whose forms the dictionary leaves out.
    void countFirstByRule(std::string_view field);

    // Marks a form of the word that belongs to another column although it could be read as one
    // of `field` (хорошее, the long neuter form, read as a comparative): in `field` it counts
    // only as a word of its own.
    void exclude(std::string_view field, std::string text);
    bool isExcluded(std::string_view field, std::string_view text) const;

  private:
    std::vector<std::pair<std::string, std::vector<Candidate>>> fields_;
    std::vector<std::pair<std::string, std::string>> excluded_;
};

// Whether the dictionary takes a candidate as a form of the word. Generators use it to build
// further forms only on forms the dictionary confirms (participles on the confirmed present tense).
using Confirmation = std::function<bool(const Candidate&)>;

Candidates nounCandidates(const CheckedWord& word, const Confirmation& confirmed);
// Whether the dictionary inflects a form from the word itself by its own rules.
using Inflected = std::function<bool(std::string_view)>;

Candidates adjectiveCandidates(const CheckedWord& word, const Confirmation& confirmed,
                               const Inflected& inflected);
Candidates verbCandidates(const CheckedWord& word, const Confirmation& confirmed,
                          const Inflected& inflected);

} // namespace lexibor::check

#pragma once

// The Russian form checker: tells whether a form written for a word is, by the dictionary, a form
// of that word, and offers the grammatical candidates the dictionary accepts instead. It never
// changes a form; it only judges and suggests.

#include "entry/check/candidates.h"
#include "entry/check/russian_dictionary.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lexibor::check {

struct FormCheck {
    bool doubtful = false;
    // Forms of the word the dictionary accepts for the same box, best first; only for a doubtful
    // form, and never the form itself.
    std::vector<std::string> suggestions;
};

// The tool tip of a doubtful form: "Not found as a form of «читать» in the Russian dictionary".
std::string doubtfulFormNote(std::string_view dictionaryForm);

// One word's checker. Building it works out the word's candidates once (about a hundred dictionary
// look-ups for a verb); each check after that is one look-up.
class FormChecker {
  public:
    FormChecker(const RussianDictionary& dictionary, CheckedWord word);

    // Judges the text of one form, named after its list column ("GenSing", "Ya", "Comp"). A form
    // is fine when it is one of the word's grammatical candidates for that column that the
    // dictionary accepts, or when the dictionary inflects it from the word and the rules do not
    // place it in another column. Blank text is never doubtful.
    FormCheck check(std::string_view field, std::string_view form) const;

    const CheckedWord& word() const { return word_; }

  private:
    // A written form and the dictionary forms it must belong to: a form written with "(сь)" is
    // two forms, one of the plain verb and one of the reflexive verb.
    struct Reading {
        std::string form;
        std::vector<std::string> lemmas;
    };

    std::vector<Reading> readingsOf(std::string_view form) const;
    // The form without the word's unchanging part before its last hyphen (вице-президента →
    // президента), which the dictionary does not inflect; nothing when the form lacks that part.
    std::optional<std::string_view> inflectedPart(std::string_view form) const;
    bool inflectedFromWord(std::string_view form) const;
    bool inflectedFrom(const Reading& reading) const;
    bool accepts(const Candidate& candidate) const;
    bool acceptsReading(const Reading& reading, Trust trust) const;
    const WordLookup& lookUp(const std::string& form) const;
    bool isSuggested(std::string_view field, std::string_view form) const;
    bool hasTableForm(std::string_view field) const;
    // The form is one the rules give for another column of the word only (земли, the genitive,
    // typed as the dative of земля).
    bool isSuggestedElsewhere(std::string_view field, std::string_view form) const;

    const RussianDictionary& dictionary_;
    CheckedWord word_;
    // The word's part up to its last hyphen, in the comparable spelling; empty without a hyphen.
    std::string hyphenated_;
    // The dictionary forms of the plain reading: the word (after its hyphen), and for a noun
    // declined as an adjective the masculine adjective the dictionary files its forms under
    // (столовой under столовый).
    std::vector<std::string> plainLemmas_;
    std::string reflexiveLemma_;
    mutable std::unordered_map<std::string, WordLookup> lookups_;
    // Accepted derived forms the dictionary lists as words of their own (скажи, несла): a form
    // the dictionary inflects from one of them is a form of the word too.
    mutable std::unordered_set<std::string> ownHeadwords_;
    Candidates generated_;
    Candidates accepted_;
};

} // namespace lexibor::check

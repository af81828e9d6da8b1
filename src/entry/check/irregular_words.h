#pragma once

// Forms of the commonest Russian words that no rule of the candidate generators gives.

#include <array>
#include <string_view>

namespace lexibor::check {

// A noun's forms in the noun window's box order (AccSing ... InsPlur); empty where the rules
// already give the form; several forms of one box, best first, separated by '|' (лет|годов).
struct IrregularNoun {
    std::string_view word;
    std::array<std::string_view, 11> forms;
};

// A verb, found by the end of its infinitive so that prefixed verbs share the entry (придать,
// продать, создать with дать); each form replaces that ending. Empty where the rules already give
// the form.
struct IrregularVerb {
    std::string_view ending;
    std::array<std::string_view, 6> present; // Ya, Ty, Him, My, Vy, Oni
    std::array<std::string_view, 4> past;    // PastMale, PastFem, PastNeut, PastPlur
    std::string_view imperative;
};

// The entry of the word (compared lower-case with ё as е), or nullptr.
const IrregularNoun* irregularNoun(std::string_view word);

// Every verb entry; a longer ending comes before a shorter one it ends in.
const std::array<IrregularVerb, 40>& irregularVerbs();

} // namespace lexibor::check

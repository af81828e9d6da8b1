#pragma once

// The answers a quiz accepts for one quiz-time word. Russian often has more than one right
// spelling of a form (новой and новою, восьмью and восемью, тысячей and тысячью), and an
// accusative label does not say whether the noun it goes with is animate. The first answer is
// the one the quiz shows; every one of them is judged right.

#include "quiz/words/labels.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lexibor::words {

using AcceptedAnswers = std::vector<std::string>;

// One word of an answer, or a few words that go together, with every spelling that is right in
// its place, the usual one first.
using WordSpellings = std::vector<std::string>;

// Adds an answer unless it is empty or already there.
void addAnswer(AcceptedAnswers& answers, std::string answer);

// Every answer made by choosing one spelling of each word in turn, the words joined by single
// blanks. The first is made of the usual spellings.
AcceptedAnswers everySpelling(const std::vector<WordSpellings>& words);

// Each spelling of `first` followed by a blank and each spelling of `second`.
WordSpellings joinSpellings(const WordSpellings& first, const WordSpellings& second);

// The longer instrumental of a feminine form: новою for новой, моею for моей, собою for собой.
// Empty text when the form does not end in -ой or -ей.
std::string longInstrumental(std::string_view form);

// The answers for a word that declines like an adjective, given the form it takes for each
// label: the form itself, then the animate accusative (the genitive) for a masculine or plural
// accusative label and the longer instrumental for a feminine instrumental one.
AcceptedAnswers declinedWordAnswers(DeclensionLabel label,
                                    const std::function<std::string(DeclensionLabel)>& formFor);

} // namespace lexibor::words

#pragma once

// The built-in pronouns: the fixed table of Russian pronouns, their meanings and case forms that
// the general and pronoun quizzes write into the open list as the scratch table Pronoun.

#include "quiz/quiz_kind.h"
#include "quiz/quiz_options.h"
#include "quiz/quiz_sql.h"

#include <string_view>
#include <vector>

namespace lexibor::quiz {

struct PronounRow {
    std::string_view russian;
    std::string_view english;
    std::string_view form;  // the pronoun in the case the label names (column D_Russ)
    std::string_view label; // a case name, or "Masculine Nominative" / "Masculine Accusative"

    bool operator==(const PronounRow&) const = default;
};

// The rows written for a quiz, in order: always the 17 pronouns that decline like adjectives;
// for the pronoun quiz, the case blocks whose options are on (ProAcc, ProGen, ProDat, ProIns,
// ProPre); and the nominative block for the general quiz or a quiz asked in English.
std::vector<PronounRow> pronounRows(QuizKind kind, Language language, const QuizOptions& options);

// The statements that replace any Pronoun table by one holding pronounRows(), every text bound.
QuizStatements pronounTableStatements(QuizKind kind, Language language, const QuizOptions& options);

} // namespace lexibor::quiz

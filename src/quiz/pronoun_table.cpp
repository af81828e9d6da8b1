/*
 * Builds the rows of the scratch table Pronoun from fixed arrays. The adjectival pronouns come
 * first, in their dictionary form. Then come case blocks, each listing stored pronouns in its own
 * order and reading each pronoun's form at the block's index. pronounTableStatements turns these
 * rows into a drop, a create and one bound insert per row.
 */
#include "quiz/pronoun_table.h"

#include <array>

namespace lexibor::quiz {
namespace {

// Labels the adjectival pronouns; pronounQuestions selects by this exact text when it declines
// them into other labels.
constexpr std::string_view masculineNominative = "Masculine Nominative";

// The pronouns that decline like adjectives, in their dictionary form; the quiz makes the asked
// form from it.
constexpr std::array<std::array<std::string_view, 2>, 17> adjectivalPronouns{{
    {"ничей", "nobody's"},
    {"какой", "what, what kind of"},
    {"такой", "such"},
    {"никакой", "none"},
    {"чей", "whose"},
    {"этот", "this"},
    {"тот", "that"},
    {"сам", "self, oneself"},
    {"весь", "whole"},
    {"мой", "my"},
    {"твой", "your (informal)"},
    {"их", "their"},
    {"её", "her"},
    {"его", "his"},
    {"ваш", "your (formal)"},
    {"наш", "our"},
    {"свой", "own"},
}};

// The pronouns whose case forms are stored, each form in block order.
enum Block { Accusative, Genitive, Dative, Instrumental, Prepositional, Nominative, blockCount };

// forms is indexed by Block, so each initializer lists accusative, genitive, dative, instrumental,
// prepositional, then nominative.
struct DeclinedPronoun {
    std::string_view russian;
    std::string_view english;
    std::array<std::string_view, blockCount> forms;
};

// The first thirteen enumerators index declinedPronouns and must keep its order; MoyAccusative
// lies past its end and is only handled apart by appendBlock.
enum Person { Ya, Ty, On, Ona, Ono, My, Vy, Oni, Sebya, Kto, Chto, Nikto, Nichto, MoyAccusative };

// себя's empty nominative gives a row with an empty form, which the final delete of empty answers
// removes from the question set.
constexpr std::array<DeclinedPronoun, 13> declinedPronouns{{
    {"я", "I", {"меня", "меня", "мне", "мной", "мне", "я"}},
    {"ты", "you (informal)", {"тебя", "тебя", "тебе", "тобой", "тебе", "ты"}},
    {"он", "he", {"его", "его", "ему", "им", "нём", "он"}},
    {"она", "she", {"её", "её", "ей", "ей", "ней", "она"}},
    {"оно", "it", {"его", "его", "ему", "им", "нём", "оно"}},
    {"мы", "we", {"нас", "нас", "нам", "нами", "нас", "мы"}},
    {"вы", "you (formal)", {"вас", "вас", "вам", "вами", "вас", "вы"}},
    {"они", "they", {"их", "их", "им", "ими", "них", "они"}},
    {"себя", "itself", {"себя", "себя", "себе", "собой", "себе", ""}}, // no nominative
    {"кто", "who", {"кого", "кого", "кому", "кем", "ком", "кто"}},
    {"что", "what", {"что", "чего", "чему", "чем", "чём", "что"}},
    // The prepositional is only said after a preposition, which comes between ни and the
    // pronoun: ни о ком, ни о чём (there is no word ником).
    {"никто", "no one", {"никого", "никого", "никому", "никем", "ни о ком", "никто"}},
    {"ничто", "nothing", {"ничто", "ничего", "ничему", "ничем", "ни о чём", "ничто"}},
}};

// In the accusative block мой joins in, so that the quiz also asks a possessive's accusative.
constexpr PronounRow moyAccusative{"мой", "my", "мой", "Masculine Accusative"};

// Only the first size entries of order are read; a thirteen-entry order leaves its last slot as
// Ya, which is never read.
struct CaseBlock {
    Block block;
    std::string_view label;
    std::string_view option; // empty for the nominative block, which no option governs
    std::array<Person, 14> order;
    std::size_t size;
};

constexpr std::array<Person, 14> usualOrder{Ya,  Ty,    On,  Ona,  Ono,   My,    Vy,
                                            Oni, Sebya, Kto, Chto, Nikto, Nichto};

// Each block's order sets the order of its rows. The accusative block holds fourteen rows, with
// мой among them; the genitive block puts она before он.
constexpr std::array caseBlocks{
    CaseBlock{Accusative,
              "Accusative",
              "ProAcc",
              {Ya, Ty, On, Ona, Ono, My, Vy, Sebya, Oni, MoyAccusative, Kto, Chto, Nikto, Nichto},
              14},
    CaseBlock{Genitive,
              "Genitive",
              "ProGen",
              {Ya, Ty, Ona, On, Ono, My, Vy, Oni, Sebya, Kto, Chto, Nikto, Nichto},
              13},
    CaseBlock{Dative, "Dative", "ProDat", usualOrder, 13},
    CaseBlock{Instrumental, "Instrumental", "ProIns", usualOrder, 13},
    CaseBlock{Prepositional, "Prepositional", "ProPre", usualOrder, 13},
};

// No option governs this block; pronounRows adds it on its own condition.
constexpr CaseBlock nominativeBlock{Nominative, "Nominative", "", usualOrder, 13};

// Rows keep string_views into these constexpr arrays, so they stay valid for the whole program.
void appendBlock(std::vector<PronounRow>& rows, const CaseBlock& block) {
    for (std::size_t i = 0; i < block.size; ++i) {
        const Person person = block.order[i];
        if (person == MoyAccusative) {
            rows.push_back(moyAccusative);
            continue;
        }
        const DeclinedPronoun& pronoun = declinedPronouns[person];
        // For example, the dative block and он give the row ("он", "he", "ему", "Dative").
        rows.push_back({pronoun.russian, pronoun.english, pronoun.forms[block.block], block.label});
    }
}

std::string createPronounTable() {
    return "CREATE TABLE Pronoun (" + scratchTextColumn("Russian", 30) + ", " +
           scratchTextColumn("English", 30) + ", " + scratchTextColumn("D_Russ", 30) + ", " +
           scratchTextColumn("Decl", 35) + ")";
}

} // namespace

std::vector<PronounRow> pronounRows(QuizKind kind, Language language, const QuizOptions& options) {
    std::vector<PronounRow> rows;
    // Each of the 17 adjectival pronouns is its own form, under the masculine nominative label.
    for (const auto& [russian, english] : adjectivalPronouns) {
        rows.push_back({russian, english, russian, masculineNominative});
    }
    if (kind == QuizKind::Pronoun) {
        for (const CaseBlock& block : caseBlocks) {
            // Only the pronoun quiz adds case blocks, one for each option that is on.
            if (options.isOn(block.option)) {
                appendBlock(rows, block);
            }
        }
    }
    // Asked in Russian, a nominative question would show its own answer.
    if (kind == QuizKind::General || language == Language::English) {
        // The general quiz always gets the nominative block; the pronoun quiz gets it only when
        // asked in English.
        appendBlock(rows, nominativeBlock);
    }
    return rows;
}

QuizStatements pronounTableStatements(QuizKind kind, Language language,
                                      const QuizOptions& options) {
    // The drop comes first so that a Pronoun table left over is replaced. With all five options on
    // and asked in English, the pronoun quiz writes 17 + 14 + 4 × 13 + 13 = 96 rows.
    QuizStatements statements{{"DROP TABLE IF EXISTS Pronoun", {}}, {createPronounTable(), {}}};
    for (const PronounRow& row : pronounRows(kind, language, options)) {
        statements.push_back(
            {"INSERT INTO Pronoun (Russian, English, D_Russ, Decl) VALUES (?1, ?2, ?3, ?4)",
             {std::string(row.russian), std::string(row.english), std::string(row.form),
              std::string(row.label)}});
    }
    return statements;
}

} // namespace lexibor::quiz

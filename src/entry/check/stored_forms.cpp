/*
 * Finds the stored word forms the form checker doubts, for cleaning an old list.
 * forEachDoubtfulForm takes each row from store::forEachWord, and checkedWordOf turns its word
 * type and detail columns into the checker's description. visitDoubtful then checks each form
 * column of that class and reports every column the checker doubts. A new FormChecker is built for
 * each word, and all of them share one dictionary.
 */
#include "entry/check/stored_forms.h"

#include "entry/morph/adjective_forms.h"
#include "entry/morph/noun_forms.h"
#include "entry/morph/verb_conjugation.h"
#include "store/word_rows.h"

#include <optional>

namespace lexibor::check {
namespace {

// This is a linear scan by column name where the first match wins. It returns nullptr when the row
// has no such column.
const store::FieldValue* valueOf(const store::WordRow& word, std::string_view column) {
    for (const store::DetailField& field : word.details) {
        if (field.column->name == column) {
            return &field.value;
        }
    }
    return nullptr;
}

// A detail column's number, or `otherwise` when it is null, text or missing.
std::int64_t codeOf(const store::WordRow& word, std::string_view column, std::int64_t otherwise) {
    const store::FieldValue* value = valueOf(word, column);
    const auto* number = value ? std::get_if<std::int64_t>(value) : nullptr;
    return number ? *number : otherwise;
}

// A null, numeric or missing value gives the empty string, so an empty column is still checked, as
// empty text.
std::string textOf(const store::WordRow& word, std::string_view column) {
    const store::FieldValue* value = valueOf(word, column);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
}

// The word as its entry window hands it to the checker; nullopt for a class without forms.
std::optional<CheckedWord> checkedWordOf(const store::WordRow& word) {
    if (word.wordType == "Noun") {
        const std::int64_t gender = codeOf(word, "Gender", 0);
        const std::int64_t declension = codeOf(word, "Declension", 0);
        morph::NounOptions options;
        // A gender code outside 0 to 3, or a declension code outside 0 to 2, falls back to 0
        // before the cast.
        options.gender = static_cast<morph::NounGender>(gender >= 0 && gender <= 3 ? gender : 0);
        // Animate counts only when it is exactly 1, while Singular counts for any nonzero value.
        options.animate = codeOf(word, "Animate", 0) == 1;
        options.singularOnly = codeOf(word, "Singular", 0) != 0;
        options.declension =
            static_cast<morph::NounDeclension>(declension >= 0 && declension <= 2 ? declension : 0);
        return CheckedWord::noun(word.russian, options);
    }
    if (word.wordType == "Adjective") {
        return CheckedWord::adjective(word.russian);
    }
    if (word.wordType == "Verb") {
        // A missing or non-numeric Perfect defaults to 1 and so means imperfective. Only 0 and 4
        // mean perfective, so a code of 2 gives imperfective.
        const std::int64_t perfect = codeOf(word, "Perfect", 1);
        return CheckedWord::verb(word.russian, perfect == 0 || perfect == 4
                                                   ? morph::Aspect::Perfective
                                                   : morph::Aspect::Imperfective);
    }
    // Words of any other type give nullopt, and the caller skips them without checking.
    return std::nullopt;
}

template <typename Record, std::size_t N>
void visitDoubtful(const store::WordRow& word, const FormChecker& checker,
                   const std::array<morph::Field<Record>, N>& fields,
                   const std::function<void(const DoubtfulForm&)>& visit) {
    // Columns are visited in the order of the field table, which gives each word's reports in that
    // order.
    for (const auto& field : fields) {
        std::string form = textOf(word, field.name);
        FormCheck verdict = checker.check(field.name, form);
        if (verdict.doubtful) {
            // The form and the suggestions are moved into the report, since neither is used after
            // this.
            visit({word.wordId, word.russian, std::string(field.name), std::move(form),
                   std::move(verdict.suggestions)});
        }
    }
}

} // namespace

void forEachDoubtfulForm(const store::Database& database, const RussianDictionary& dictionary,
                         const std::function<void(const DoubtfulForm&)>& visit) {
    store::forEachWord(database, [&](const store::WordRow& word) {
        const std::optional<CheckedWord> checked = checkedWordOf(word);
        if (!checked) {
            return;
        }
        const FormChecker checker(dictionary, *checked);
        // Each class checks the columns of its own field table.
        switch (checked->wordClass) {
        case WordClass::Noun:
            visitDoubtful(word, checker, morph::nounFields, visit);
            break;
        case WordClass::Adjective:
            visitDoubtful(word, checker, morph::adjectiveFields, visit);
            break;
        case WordClass::Verb:
            visitDoubtful(word, checker, morph::verbFields, visit);
            break;
        }
    });
}

} // namespace lexibor::check

#include "form_check_output.h"

#include "entry/morph/adjective_forms.h"
#include "entry/morph/noun_forms.h"
#include "entry/morph/verb_conjugation.h"

#include <iostream>
#include <optional>

namespace lexibor::tool {
namespace {

// A detail column's value as a number, or nullopt when it is null or text.
std::optional<std::int64_t> codeOf(const store::WordRow& word, std::string_view column) {
    for (const store::DetailField& field : word.details) {
        if (field.column->name == column) {
            if (const auto* number = std::get_if<std::int64_t>(&field.value)) {
                return *number;
            }
        }
    }
    return std::nullopt;
}

std::string textOf(const store::WordRow& word, std::string_view column) {
    for (const store::DetailField& field : word.details) {
        if (field.column->name == column) {
            if (const auto* text = std::get_if<std::string>(&field.value)) {
                return *text;
            }
        }
    }
    return {};
}

// The word as its entry window would hand it to the checker; nullopt for a class without forms.
std::optional<check::CheckedWord> checkedWordOf(const store::WordRow& word) {
    if (word.wordType == "Noun") {
        morph::NounOptions options;
        options.gender = static_cast<morph::NounGender>(codeOf(word, "Gender").value_or(0) & 3);
        options.animate = codeOf(word, "Animate").value_or(0) == 1;
        options.singularOnly = codeOf(word, "Singular").value_or(0) != 0;
        const std::int64_t declension = codeOf(word, "Declension").value_or(0);
        options.declension =
            static_cast<morph::NounDeclension>(declension >= 0 && declension <= 2 ? declension : 0);
        return check::CheckedWord::noun(word.russian, options);
    }
    if (word.wordType == "Adjective") {
        return check::CheckedWord::adjective(word.russian);
    }
    if (word.wordType == "Verb") {
        const std::int64_t perfect = codeOf(word, "Perfect").value_or(1);
        const bool perfective = perfect == 0 || perfect == 4;
        return check::CheckedWord::verb(word.russian, perfective ? morph::Aspect::Perfective
                                                                 : morph::Aspect::Imperfective);
    }
    return std::nullopt;
}

template <typename Record, std::size_t N>
void printDoubtful(const store::WordRow& word, const check::FormChecker& checker,
                   const std::array<morph::Field<Record>, N>& fields) {
    for (const auto& field : fields) {
        const std::string form = textOf(word, field.name);
        const check::FormCheck verdict = checker.check(field.name, form);
        if (verdict.doubtful) {
            std::cout << word.wordId << '\t' << word.russian << '\t' << field.name << '\t' << form
                      << '\t' << joinedSuggestions(verdict) << '\n';
        }
    }
}

} // namespace

void printDoubtfulForms(const store::WordRow& word, const check::RussianDictionary& dictionary) {
    const std::optional<check::CheckedWord> checked = checkedWordOf(word);
    if (!checked) {
        return;
    }
    const check::FormChecker checker(dictionary, *checked);
    switch (checked->wordClass) {
    case check::WordClass::Noun:
        printDoubtful(word, checker, morph::nounFields);
        break;
    case check::WordClass::Adjective:
        printDoubtful(word, checker, morph::adjectiveFields);
        break;
    case check::WordClass::Verb:
        printDoubtful(word, checker, morph::verbFields);
        break;
    }
}

std::string joinedSuggestions(const check::FormCheck& verdict) {
    std::string joined;
    for (const std::string& suggestion : verdict.suggestions) {
        joined.append(joined.empty() ? "" : "|").append(suggestion);
    }
    return joined;
}

std::string verdictText(const check::FormCheck& verdict) {
    if (!verdict.doubtful) {
        return "ok";
    }
    return verdict.suggestions.empty() ? "doubtful" : "doubtful: " + joinedSuggestions(verdict);
}

std::unique_ptr<check::RussianDictionary> loadDictionaryForTool() {
    const std::string location = check::dictionaryLocation();
    auto dictionary = check::RussianDictionary::load(location);
    if (!dictionary) {
        std::cerr << "lexibor-list: the Russian dictionary is not available (" << location
                  << ".aff, " << location << ".dic)\n";
    }
    return dictionary;
}

} // namespace lexibor::tool

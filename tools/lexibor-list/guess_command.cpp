// lexibor-list guess noun|adjective|verb WORD [options] [--check]: runs an AutoGuess generator on
// a dictionary form and prints every form as "Name<TAB>text", one per line; with --check each line
// gets a third column, the form checker's verdict ("ok", "doubtful" or "doubtful: a|b").

#include "commands.h"
#include "form_check_output.h"

#include "entry/morph/adjective_forms.h"
#include "entry/morph/noun_declension.h"
#include "entry/morph/verb_conjugation.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace lexibor::tool {
namespace {

// A command line the guess command cannot use; reported as one line on stderr.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A table of option spellings, each paired with the enum value it selects; `chosen` searches it in
// order and lists its names, in this order, when a value matches none.
template <typename Value, std::size_t N>
using Choices = std::array<std::pair<std::string_view, Value>, N>;

// The values --gender accepts. Because `chosen` builds its error from this table, adding a row
// here also adds it to the message.
constexpr Choices<morph::NounGender, 4> genders{{
    {"masculine", morph::NounGender::Masculine},
    {"feminine", morph::NounGender::Feminine},
    {"neuter", morph::NounGender::Neuter},
    {"plural", morph::NounGender::Plural},
}};

constexpr Choices<morph::NounDeclension, 3> declensions{{
    {"declinable", morph::NounDeclension::Declinable},
    {"indeclinable", morph::NounDeclension::Indeclinable},
    {"adjectival", morph::NounDeclension::Adjectival},
}};

constexpr Choices<morph::AdjectiveFormType, 3> formTypes{{
    {"both", morph::AdjectiveFormType::Both},
    {"long", morph::AdjectiveFormType::LongOnly},
    {"short", morph::AdjectiveFormType::ShortOnly},
}};

// Returns the value whose name equals `value` exactly, case included. Otherwise it throws a
// UsageError naming every choice, for example "--type takes both|long|short, not 'full'".
template <typename Value, std::size_t N>
Value chosen(std::string_view option, std::string_view value, const Choices<Value, N>& choices) {
    for (const auto& [name, choice] : choices) {
        if (name == value) {
            return choice;
        }
    }
    std::string names;
    for (const auto& choice : choices) {
        // The '|' goes before every name except the first, so the names come out joined with no
        // separator at either end.
        names.append(names.empty() ? "" : "|").append(choice.first);
    }
    throw UsageError(std::string(option) + " takes " + names + ", not '" + std::string(value) +
                     "'");
}

// Reads the options after WORD one at a time.
class OptionReader {
  public:
    explicit OptionReader(Arguments arguments) : arguments_(arguments) {}

    bool done() const { return position_ == arguments_.size(); }

    // There is no bounds check here: callers must test done() first, as the loops and valueOf do.
    std::string_view next() { return arguments_[position_++]; }

    // The argument after an option that takes a value.
    std::string_view valueOf(std::string_view option) {
        // An option given as the last argument, such as a bare "--gender", is reported instead of
        // being read past the end.
        if (done()) {
            throw UsageError(std::string(option) + " needs a value");
        }
        return next();
    }

  private:
    Arguments arguments_;
    std::size_t position_ = 0;
};

// This returns the error rather than throwing it, so each caller writes `throw
// unknownOption(option)`.
UsageError unknownOption(std::string_view option) {
    return UsageError("unknown option '" + std::string(option) + "'");
}

// --field NAME=TEXT: sets a form's text before the run.
template <typename Record, std::size_t N>
void assignField(Record& record, const std::array<morph::Field<Record>, N>& fields,
                 std::string_view assignment) {
    // The split is at the first '=', so TEXT may itself hold '=': "NAME=a=b" sets NAME to "a=b".
    // "=x" looks up the empty name, which fails unless some field has that name.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw UsageError("--field takes NAME=TEXT, not '" + std::string(assignment) + "'");
    }
    const std::string_view name = assignment.substr(0, equals);
    for (const auto& field : fields) {
        if (field.name == name) {
            // This writes through the field's member pointer. A later --field for the same name
            // overwrites an earlier one.
            record.*field.member = std::string(assignment.substr(equals + 1));
            return;
        }
    }
    throw UsageError("unknown field '" + std::string(name) + "'");
}

// The forms of one run, by field name in box order, and the word as the checker sees it.
struct Guess {
    std::vector<std::pair<std::string_view, std::string>> forms;
    check::CheckedWord word;
};

template <typename Record, std::size_t N>
Guess guessOf(const Record& record, const std::array<morph::Field<Record>, N>& fields,
              check::CheckedWord word) {
    // The word is moved in. The forms are appended in the order of the fields table, and that
    // order is the order printGuess writes them in.
    Guess guess{{}, std::move(word)};
    for (const auto& field : fields) {
        guess.forms.emplace_back(field.name, record.*field.member);
    }
    return guess;
}

// Options are applied in the order given, so a repeated --gender or --declension keeps the last
// value. Forms set by --field are handed to the generator. The checker's word is built from the
// same options.
Guess guessNoun(std::string_view word, Arguments arguments) {
    morph::NounOptions options;
    morph::NounForms forms;
    for (OptionReader reader(arguments); !reader.done();) {
        const std::string_view option = reader.next();
        if (option == "--gender") {
            options.gender = chosen(option, reader.valueOf(option), genders);
        } else if (option == "--animate") {
            options.animate = true;
        } else if (option == "--singular-only") {
            options.singularOnly = true;
        } else if (option == "--declension") {
            options.declension = chosen(option, reader.valueOf(option), declensions);
        } else if (option == "--field") {
            assignField(forms, morph::nounFields, reader.valueOf(option));
        } else {
            throw unknownOption(option);
        }
    }
    return guessOf(morph::guessNounForms(word, options, std::move(forms)), morph::nounFields,
                   check::CheckedWord::noun(std::string(word), options));
}

Guess guessAdjective(std::string_view word, Arguments arguments) {
    // Without --type, both long and short forms are guessed.
    morph::AdjectiveFormType type = morph::AdjectiveFormType::Both;
    morph::AdjectiveForms forms;
    for (OptionReader reader(arguments); !reader.done();) {
        const std::string_view option = reader.next();
        if (option == "--type") {
            type = chosen(option, reader.valueOf(option), formTypes);
        } else if (option == "--field") {
            assignField(forms, morph::adjectiveFields, reader.valueOf(option));
        } else {
            throw unknownOption(option);
        }
    }
    return guessOf(morph::guessAdjectiveForms(word, type, std::move(forms)), morph::adjectiveFields,
                   check::CheckedWord::adjective(std::string(word)));
}

Guess guessVerb(std::string_view word, Arguments arguments) {
    // The aspect is imperfective unless --perfective is given.
    morph::Aspect aspect = morph::Aspect::Imperfective;
    morph::VerbForms forms;
    for (OptionReader reader(arguments); !reader.done();) {
        const std::string_view option = reader.next();
        if (option == "--perfective") {
            aspect = morph::Aspect::Perfective;
        } else if (option == "--field") {
            assignField(forms, morph::verbFields, reader.valueOf(option));
        } else {
            throw unknownOption(option);
        }
    }
    // The reflexive marker comes from the word itself. Only the forms of the result are printed.
    const morph::VerbGuess guess =
        morph::guessVerbForms(word, morph::reflexOf(word), aspect, std::move(forms));
    return guessOf(guess.forms, morph::verbFields,
                   check::CheckedWord::verb(std::string(word), aspect));
}

// Without a dictionary each line has two columns. With one, a single FormChecker is built for the
// run's word, and each form is checked under its field name.
void printGuess(const Guess& guess, const check::RussianDictionary* dictionary) {
    if (!dictionary) {
        for (const auto& [name, form] : guess.forms) {
            std::cout << name << '\t' << form << '\n';
        }
        return;
    }
    const check::FormChecker checker(*dictionary, guess.word);
    for (const auto& [name, form] : guess.forms) {
        std::cout << name << '\t' << form << '\t' << verdictText(checker.check(name, form)) << '\n';
    }
}

// This is the dispatch table for the first argument. The name must match exactly, and each guesser
// gets WORD and the options after it.
constexpr std::array<std::pair<std::string_view, Guess (*)(std::string_view, Arguments)>, 3>
    wordClasses{{
        {"noun", guessNoun},
        {"adjective", guessAdjective},
        {"verb", guessVerb},
    }};

} // namespace

int runGuess(Arguments arguments) {
    try {
        // The arguments are copied so that --check can be erased and the rest viewed as Arguments
        // again.
        std::vector<std::string> rest(arguments.begin(), arguments.end());
        // The search starts after the class and WORD, capped at the size so that short lists do
        // not move begin() past end(). So in "noun --check" the word is "--check". Only the first
        // --check is removed; a second one reaches the guesser as an unknown option.
        const auto checkFlag =
            std::find(rest.begin() + std::min<std::size_t>(rest.size(), 2), rest.end(), "--check");
        const bool checking = checkFlag != rest.end();
        if (checking) {
            rest.erase(checkFlag);
        }
        // This also catches a command line that was only a class and --check.
        if (rest.size() < 2) {
            throw UsageError(
                "usage: lexibor-list guess noun|adjective|verb WORD [options] [--check]");
        }
        for (const auto& [name, guess] : wordClasses) {
            if (rest[0] == name) {
                // The subspan views `rest`, which outlives the call.
                const Guess result = guess(rest[1], Arguments(rest).subspan(2));
                if (!checking) {
                    printGuess(result, nullptr);
                    return 0;
                }
                // The dictionary is loaded only after the guess has succeeded, so a bad command
                // line exits with 2 without touching it. When loading fails, the loader has
                // already explained why on stderr.
                const auto dictionary = loadDictionaryForTool();
                if (!dictionary) {
                    return 1;
                }
                printGuess(result, dictionary.get());
                return 0;
            }
        }
        throw UsageError("unknown word class '" + rest[0] + "' (noun|adjective|verb)");
    } catch (const UsageError& error) {
        std::cerr << "lexibor-list guess: " << error.what() << '\n';
        return 2;
    }
}

} // namespace lexibor::tool

// How well the form checker judges AutoGuess, measured on real paradigms (bench/data): for each
// word class, the share of wrong AutoGuess forms it flags, the share of right forms it flags
// wrongly, and the share of wrong forms whose first suggestion is the right form.
// Usage: form_check_evaluation [PARADIGMS.tsv] [--misses]

#include "entry/check/form_checker.h"
#include "entry/morph/adjective_forms.h"
#include "entry/morph/noun_declension.h"
#include "entry/morph/verb_conjugation.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace lexibor;

// Splits on the separator with getline, which drops a trailing empty cell, so a separator at the
// end adds it back: "a/b/" gives a, b and an empty cell, "a//b" gives a, an empty cell and b, and
// an empty line gives no cells.
std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    for (std::string cell; std::getline(stream, cell, separator);) {
        cells.push_back(cell);
    }
    if (!line.empty() && line.back() == separator) {
        cells.emplace_back();
    }
    return cells;
}

// Counts for one word class. right plus wrong is the number of non-empty guessed forms judged;
// wrongWithRealForm counts only wrong forms whose paradigm cell holds at least one spelling, and
// is the base of the first-suggestion share.
struct Tally {
    int right = 0;
    int rightFlagged = 0;
    int wrong = 0;
    int wrongFlagged = 0;
    int wrongWithRealForm = 0;
    int firstSuggestionRight = 0;
};

class Evaluation {
  public:
    Evaluation(const check::RussianDictionary& dictionary, bool showMisses)
        : dictionary_(dictionary), showMisses_(showMisses) {}

    // Picks the word class from the first cell; a line whose first cell names none of the three
    // classes is not counted.
    void word(const std::vector<std::string>& cells) {
        if (cells[0] == "noun") {
            noun(cells);
        } else if (cells[0] == "adjective") {
            adjective(cells);
        } else if (cells[0] == "verb") {
            verb(cells);
        }
    }

    // The right-flagged share is printed with two decimals, because its goal is 1%, and its raw
    // count is printed beside it.
    void print() const {
        std::cout << std::fixed << std::setprecision(1)
                  << "class       forms  right  wrong  wrong flagged  right flagged  "
                     "first suggestion right\n";
        for (const auto& [name, tally] :
             {std::pair{"nouns", nouns_}, {"adjectives", adjectives_}, {"verbs", verbs_}}) {
            std::cout << std::left << std::setw(10) << name << std::right << std::setw(7)
                      << tally.right + tally.wrong << std::setw(7) << tally.right << std::setw(7)
                      << tally.wrong << std::setw(14) << percent(tally.wrongFlagged, tally.wrong)
                      << '%' << std::setw(8) << std::setprecision(2)
                      << percent(tally.rightFlagged, tally.right) << "% (" << std::setw(3)
                      << tally.rightFlagged << ')' << std::setprecision(1) << std::setw(17)
                      << percent(tally.firstSuggestionRight, tally.wrongWithRealForm) << "% of "
                      << tally.wrongWithRealForm << '\n';
        }
        std::cout << "goals: wrong flagged >= 90%, right flagged <= 1%, first suggestion right "
                     ">= 70% (of the wrong forms that have a real form)\n";
    }

  private:
    // A class with no forms of that kind shows 0 instead of dividing by zero; 3 of 40 gives 7.5.
    static double percent(int part, int whole) { return whole ? 100.0 * part / whole : 0.0; }

    // Builds one checker for the word and judges each field of the guess against the paradigm cell
    // in column first + index. A cell may list several spellings separated by '/'. Empty guessed
    // forms are skipped and counted nowhere.
    template <typename Record, std::size_t N>
    void judge(Tally& tally, const check::CheckedWord& word, const Record& guess,
               const std::array<morph::Field<Record>, N>& fields,
               const std::vector<std::string>& cells, std::size_t first) {
        const check::FormChecker checker(dictionary_, word);
        for (std::size_t index = 0; index < N; ++index) {
            const std::string& form = guess.*fields[index].member;
            if (form.empty()) {
                continue;
            }
            std::vector<std::string> real;
            for (const std::string& spelling : split(cells[first + index], '/')) {
                if (!spelling.empty()) {
                    real.push_back(check::comparable(spelling));
                }
            }
            // check::comparable is applied to both sides, so two spellings that it maps to the
            // same text count as the same form.
            const auto isReal = [&real](const std::string& text) {
                return std::find(real.begin(), real.end(), check::comparable(text)) != real.end();
            };
            const check::FormCheck verdict = checker.check(fields[index].name, form);
            if (isReal(form)) {
                ++tally.right;
                // The bool adds 0 or 1.
                tally.rightFlagged += verdict.doubtful;
                report(verdict.doubtful, "right form flagged", word, fields[index].name, form,
                       cells[first + index]);
                continue;
            }
            ++tally.wrong;
            tally.wrongFlagged += verdict.doubtful;
            report(!verdict.doubtful, "wrong form passed", word, fields[index].name, form,
                   cells[first + index]);
            // A wrong form whose cell lists no spelling has nothing to suggest, so it stays out of
            // the suggestion share. A suggestion counts as right only when the form was flagged
            // and its first suggestion is one of the real spellings.
            if (!real.empty()) {
                ++tally.wrongWithRealForm;
                const bool firstRight = verdict.doubtful && !verdict.suggestions.empty() &&
                                        isReal(verdict.suggestions[0]);
                tally.firstSuggestionRight += firstRight;
                // An unflagged wrong form was already reported as passed, so only flagged forms
                // are reported here.
                report(verdict.doubtful && !firstRight, "first suggestion not right", word,
                       fields[index].name, form,
                       cells[first + index] + " suggested " +
                           (verdict.suggestions.empty() ? "" : verdict.suggestions[0]));
            }
        }
    }

    // Prints one line per miss, and only when the run was started with --misses.
    void report(bool miss, std::string_view what, const check::CheckedWord& word,
                std::string_view field, const std::string& form, const std::string& real) const {
        if (miss && showMisses_) {
            std::cout << what << ": " << word.dictionaryForm << ' ' << field << ' ' << form
                      << " (real " << real << ")\n";
        }
    }

    // Noun columns: 1 the word, 2 the gender letter (m, f or n, anything else plural), 3 and 4
    // animate and singular-only as "1", 5 the declension (i indeclinable, a adjectival, anything
    // else declinable). The forms start at column 6.
    void noun(const std::vector<std::string>& cells) {
        morph::NounOptions options;
        options.gender = cells[2] == "m"   ? morph::NounGender::Masculine
                         : cells[2] == "f" ? morph::NounGender::Feminine
                         : cells[2] == "n" ? morph::NounGender::Neuter
                                           : morph::NounGender::Plural;
        options.animate = cells[3] == "1";
        options.singularOnly = cells[4] == "1";
        options.declension = cells[5] == "i"   ? morph::NounDeclension::Indeclinable
                             : cells[5] == "a" ? morph::NounDeclension::Adjectival
                                               : morph::NounDeclension::Declinable;
        judge(nouns_, check::CheckedWord::noun(cells[1], options),
              morph::guessNounForms(cells[1], options, {}), morph::nounFields, cells, 6);
    }

    // Long and short forms are both guessed, and their real forms start at column 2.
    void adjective(const std::vector<std::string>& cells) {
        judge(adjectives_, check::CheckedWord::adjective(cells[1]),
              morph::guessAdjectiveForms(cells[1], morph::AdjectiveFormType::Both, {}),
              morph::adjectiveFields, cells, 2);
    }

    // Column 2 holds the aspect: "perf" is perfective and anything else imperfective. The
    // reflexive part is taken from the word itself, and the forms start at column 3.
    void verb(const std::vector<std::string>& cells) {
        const morph::Aspect aspect =
            cells[2] == "perf" ? morph::Aspect::Perfective : morph::Aspect::Imperfective;
        judge(verbs_, check::CheckedWord::verb(cells[1], aspect),
              morph::guessVerbForms(cells[1], morph::reflexOf(cells[1]), aspect, {}).forms,
              morph::verbFields, cells, 3);
    }

    const check::RussianDictionary& dictionary_;
    bool showMisses_;
    Tally nouns_;
    Tally adjectives_;
    Tally verbs_;
};

} // namespace

// Arguments may come in any order. Every argument other than --misses replaces the path, so the
// last one wins, and LEXIBOR_PARADIGMS is used when none is given.
int main(int argc, char** argv) {
    std::string path = LEXIBOR_PARADIGMS;
    bool showMisses = false;
    for (int argument = 1; argument < argc; ++argument) {
        if (std::string_view(argv[argument]) == "--misses") {
            showMisses = true;
        } else {
            path = argv[argument];
        }
    }
    const auto dictionary = check::RussianDictionary::load(check::dictionaryLocation());
    if (!dictionary) {
        std::cerr << "the Russian dictionary is not available\n";
        return 1;
    }
    std::ifstream paradigms(path);
    if (!paradigms) {
        std::cerr << "cannot read " << path << '\n';
        return 1;
    }
    Evaluation evaluation(*dictionary, showMisses);
    // The dictionary is loaded before the file is read, so a missing dictionary ends the run with
    // 1 whatever the path.
    for (std::string line; std::getline(paradigms, line);) {
        const std::vector<std::string> cells = split(line, '\t');
        // Blank lines and lines of two or fewer cells carry no forms to judge and are skipped.
        if (cells.size() > 2) {
            evaluation.word(cells);
        }
    }
    evaluation.print();
    return 0;
}

#include "entry/check/russian_dictionary.h"

#include "text/letters.h"

#include <hunspell.hxx>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace lexibor::check {
namespace {

constexpr std::string_view yo = "ё";
constexpr std::string_view ye = "е";

bool readable(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

// The words of a .dic file that carry no inflection flags. The first line is the word count.
std::unordered_set<std::string> bareEntries(const std::string& dicPath) {
    std::unordered_set<std::string> bare;
    std::ifstream dic(dicPath);
    std::string line;
    std::getline(dic, line);
    while (std::getline(dic, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line.find('/') == std::string::npos) {
            bare.insert(std::move(line));
        }
    }
    return bare;
}

std::string yoAsYe(std::string word) {
    for (std::size_t at = word.find(yo); at != std::string::npos; at = word.find(yo, at)) {
        word.replace(at, yo.size(), ye);
    }
    return word;
}

// The form without stress marks, then the same with its ё written as е and with each е in turn
// written as ё (a Russian word holds at most one ё), so that a form finds the dictionary's
// spelling whichever of the two it uses (дешевле for дешёвле, as made on дешёвый); then the
// lower-cased form the same way, for a word typed with a capital inside it (чИтаю).
std::vector<std::string> spellings(std::string_view written) {
    const std::string form = text::withoutStressMarks(written);
    std::vector<std::string> result;
    const auto addWithYo = [&result](const std::string& base) {
        result.push_back(base);
        const std::string spelling = yoAsYe(base);
        if (spelling != base) {
            result.push_back(spelling);
        }
        for (std::size_t at = spelling.find(ye); at != std::string::npos;
             at = spelling.find(ye, at + 1)) {
            std::string withYo(spelling);
            withYo.replace(at, ye.size(), yo);
            if (withYo != base) {
                result.push_back(std::move(withYo));
            }
        }
    };
    addWithYo(form);
    if (const std::string lower = text::toLower(form); lower != form) {
        addWithYo(lower);
    }
    return result;
}

void addUnique(std::vector<std::string>& words, std::string word) {
    if (std::find(words.begin(), words.end(), word) == words.end()) {
        words.push_back(std::move(word));
    }
}

} // namespace

std::string dictionaryLocation() {
    if (const char* location = std::getenv("LEXIBOR_DICTIONARY")) {
        return location;
    }
    return "/usr/share/hunspell/ru_RU";
}

std::string comparable(std::string_view word) {
    return yoAsYe(text::toLower(text::withoutStressMarks(word)));
}

std::unique_ptr<RussianDictionary> RussianDictionary::load(const std::string& location) {
    const std::string aff = location + ".aff";
    const std::string dic = location + ".dic";
    if (!readable(aff) || !readable(dic)) {
        return nullptr;
    }
    return std::unique_ptr<RussianDictionary>(new RussianDictionary(
        std::make_unique<Hunspell>(aff.c_str(), dic.c_str()), bareEntries(dic)));
}

RussianDictionary::RussianDictionary(std::unique_ptr<Hunspell> hunspell,
                                     std::unordered_set<std::string> bare)
    : hunspell_(std::move(hunspell)), bare_(std::move(bare)) {}

RussianDictionary::~RussianDictionary() = default;

WordLookup RussianDictionary::lookUp(std::string_view form) const {
    WordLookup lookup;
    for (const std::string& spelling : spellings(form)) {
        addLookup(spelling, lookup);
    }
    return lookup;
}

void RussianDictionary::addLookup(const std::string& spelling, WordLookup& lookup) const {
    if (!hunspell_->spell(spelling)) {
        return;
    }
    lookup.isWord = true;
    const std::string self = comparable(spelling);
    if (bare_.contains(spelling) || bare_.contains(text::toLower(spelling))) {
        lookup.bare = true;
    }
    for (const std::string& stem : hunspell_->stem(spelling)) {
        std::string lemma = comparable(stem);
        lookup.headword = lookup.headword || lemma == self;
        addUnique(lookup.lemmas, std::move(lemma));
    }
}

} // namespace lexibor::check

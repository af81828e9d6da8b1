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

// The form itself, then the form with each е in turn written as ё (a Russian word holds at most
// one ё), so that a form written with е finds the dictionary's ё spelling.
std::vector<std::string> spellings(std::string_view form) {
    std::vector<std::string> result{std::string(form)};
    for (std::size_t at = form.find(ye); at != std::string_view::npos; at = form.find(ye, at + 1)) {
        std::string withYo(form);
        withYo.replace(at, ye.size(), yo);
        result.push_back(std::move(withYo));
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
    std::string lower = text::toLower(word);
    for (std::size_t at = lower.find(yo); at != std::string::npos; at = lower.find(yo, at)) {
        lower.replace(at, yo.size(), ye);
    }
    return lower;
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

#pragma once

// The Russian dictionary the form checker consults: Hunspell with Debian's hunspell-ru files.
// Besides Hunspell's own answers (is this a word, which dictionary words is it inflected from) it
// knows which words the dictionary lists bare, without inflection rules: the dictionary gives many
// irregular forms (хочу, окон, времени) that way instead of deriving them from their word.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class Hunspell;

namespace lexibor::check {

// Where the dictionary is looked for: the path without its .aff/.dic extension, taken from the
// environment variable LEXIBOR_DICTIONARY when it is set, else Debian's hunspell-ru.
std::string dictionaryLocation();

// The answer for one written form; ё and е count alike, so a form written with е finds a
// dictionary word written with ё, and stress marks (чита́ю) are left out.
struct WordLookup {
    bool isWord = false;
    // The form is listed bare: a form of its own, without inflection rules.
    bool bare = false;
    // The form is itself a dictionary word (with or without inflection rules).
    bool headword = false;
    // The dictionary words the form is inflected from (including itself when it is a headword),
    // lower-cased with ё as е.
    std::vector<std::string> lemmas;
};

class RussianDictionary {
  public:
    // Loads `location`.aff and `location`.dic; nullptr when either cannot be read. Takes a
    // noticeable fraction of a second, so the program does it off its start-up path.
    static std::unique_ptr<RussianDictionary> load(const std::string& location);

    ~RussianDictionary();
    RussianDictionary(const RussianDictionary&) = delete;
    RussianDictionary& operator=(const RussianDictionary&) = delete;

    WordLookup lookUp(std::string_view form) const;

  private:
    RussianDictionary(std::unique_ptr<Hunspell> hunspell, std::unordered_set<std::string> bare);

    void addLookup(const std::string& spelling, WordLookup& lookup) const;

    std::unique_ptr<Hunspell> hunspell_;
    std::unordered_set<std::string> bare_;
};

// Lower-cased, with ё written as е and without stress marks: the form lemmas are compared in.
std::string comparable(std::string_view word);

} // namespace lexibor::check

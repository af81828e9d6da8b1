/*
 * Reads a KDE vocabulary document with the expat parser, 64 KiB at a time, and turns its entries
 * into words. The parser's callbacks keep a stack of open elements. Each element's end is routed
 * by the names of the elements around it: identifiers fill a map by id, each entry gathers its
 * translations with their forms, and containers under <wordtypes> record a class for every (entry
 * id, translation id) pair they list. Words are built only after the whole text is parsed, so word
 * types may come before or after the entries. A translation's identifier, however, must already
 * have been read when the translation closes. An exception thrown in a callback is kept and
 * rethrown once the parser returns.
 */
#include "exchange/kvtml.h"

#include "store/schema.h"
#include "text/letters.h"

#include <expat.h>

#include <array>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace lexibor::exchange {
namespace {

using store::TableDefinition;

// A text of the document with the place it came from, for messages about it.
struct Located {
    std::string text;
    int line = 0;
    // The element's name, written into messages as <name>; "text" for a translation's own text and
    // "entry" for a side the entry lacks.
    std::string element;
};

// One language's side of an entry. The keys of forms view the string literals of the column tables
// below, or "Comp" and "Super", so they outlive every Translation.
struct Translation {
    Located text;
    std::map<std::string_view, Located> forms; // by column name, of any word class
    std::string typeName;                      // the <wordtype> of early documents
};

// An entry read directly under <entries>, with the line of its start tag. Its translations are
// keyed by the translation element's id attribute.
struct Entry {
    std::string id;
    int line = 0;
    std::map<std::string, Translation> translations; // by identifier id
};

struct Identifier {
    std::string locale;
    std::string name;
};

// An open element: its name, where it starts, its id attribute, the character data directly
// inside it and the text of its <text> child, which holds the value of a form.
struct Frame {
    std::string name;
    int line = 0;
    std::string id;
    std::string data;
    std::optional<std::string> text;

    // Prefers the value of a <text> child. Otherwise it uses the element's own character data with
    // surrounding space trimmed.
    std::string value() const { return text ? *text : std::string(text::trim(data)); }
    Located located() const { return {value(), line, name}; }
};

struct WordClass {
    std::string wordType;
    // Set only for nouns: 0 for male, 1 for female and 2 for neutral, as classOf assigns them.
    std::optional<std::int64_t> gender; // the noun gender code its type names
};

// A word-type container and the translations filed under it.
struct Container {
    std::string name;
    std::string special;
    std::vector<std::pair<std::string, std::string>> members; // entry id, translation id
    // Holds the class computed for the enclosing container when this one opened; it is empty for a
    // top-level container.
    WordClass outer; // the class of the container around it, if any
};

struct Conjugation {
    std::string tense;
    // Keys are the element names of number and person, e.g. ("singular", "firstperson").
    std::map<std::pair<std::string, std::string>, Located> forms; // by number and person
};

// --- How KDE's grammar maps onto the list's columns -------------------------------------------

struct FormColumn {
    std::string_view number;
    std::string_view grammar; // a case or a person
    std::string_view column;
};

// Looked up one element at a time by declensionColumn. Two KDE case names can share a column, but
// each (number, case) pair appears once. The singular nominative has no row, so it is never stored
// as a form.
constexpr auto declensionColumns = std::to_array<FormColumn>({
    {"singular", "genitive", "GenSing"},
    {"singular", "dative", "DatSing"},
    {"singular", "accusative", "AccSing"},
    {"singular", "locative", "PreSing"},
    {"singular", "prepositional", "PreSing"},
    {"singular", "ablative", "InsSing"},
    {"singular", "instrumental", "InsSing"},
    {"plural", "nominative", "NomPlur"},
    {"plural", "genitive", "GenPlur"},
    {"plural", "dative", "DatPlur"},
    {"plural", "accusative", "AccPlur"},
    {"plural", "locative", "PrePlur"},
    {"plural", "prepositional", "PrePlur"},
    {"plural", "ablative", "InsPlur"},
    {"plural", "instrumental", "InsPlur"},
});

// The third person is written for one gender, or once for all as "neutral/common".
constexpr auto personColumns = std::to_array<FormColumn>({
    {"singular", "firstperson", "Ya"},
    {"singular", "secondperson", "Ty"},
    {"singular", "thirdpersonmale", "Him"},
    {"singular", "thirdpersonneutralcommon", "Him"},
    {"singular", "thirdpersonfemale", "Him"},
    {"plural", "firstperson", "My"},
    {"plural", "secondperson", "Vy"},
    {"plural", "thirdpersonmale", "Oni"},
    {"plural", "thirdpersonneutralcommon", "Oni"},
    {"plural", "thirdpersonfemale", "Oni"},
});

// formsByColumn keeps the first row it finds filled. For PastPlur that means male, then
// neutral/common, then female.
constexpr auto pastColumns = std::to_array<FormColumn>({
    {"singular", "thirdpersonmale", "PastMale"},
    {"singular", "thirdpersonfemale", "PastFem"},
    {"singular", "thirdpersonneutralcommon", "PastNeut"},
    {"plural", "thirdpersonmale", "PastPlur"},
    {"plural", "thirdpersonneutralcommon", "PastPlur"},
    {"plural", "thirdpersonfemale", "PastPlur"},
});

enum class Tense { Present, Future, Past, Other };

// Substring search on the lowered text. For example, "Past Tense" becomes "past tense", which
// contains "past".
bool mentions(std::string_view text, std::initializer_list<std::string_view> words) {
    const std::string lower = text::toLower(text);
    for (const std::string_view word : words) {
        if (lower.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Tenses are named by the document's author, so they are known by the words in their names.
Tense tenseNamed(std::string_view name) {
    // Past is tested first, so a name mentioning both past and present, such as "future in the
    // past", counts as Past.
    if (mentions(name, {"past", "прош"})) {
        return Tense::Past;
    }
    if (mentions(name, {"present", "наст"})) {
        return Tense::Present;
    }
    if (mentions(name, {"future", "будущ"})) {
        return Tense::Future;
    }
    return Tense::Other;
}

using FormsByGrammar = std::map<std::pair<std::string, std::string>, Located>;

// The conjugation's forms by column; where several forms serve one column, the first given in
// the table does.
template <std::size_t N>
std::map<std::string_view, Located> formsByColumn(const std::array<FormColumn, N>& columns,
                                                  const FormsByGrammar& forms) {
    std::map<std::string_view, Located> found;
    for (const FormColumn& column : columns) {
        const auto form = forms.find({std::string(column.number), std::string(column.grammar)});
        // Empty forms are skipped. A later row naming the same column can then still fill it: if
        // the male third person is empty, the neutral/common one serves Him.
        if (form != forms.end() && !form->second.text.empty()) {
            // emplace never replaces, so the first filled row in table order wins for its column.
            found.emplace(column.column, form->second);
        }
    }
    return found;
}

// With replace, each form overwrites what the translation already holds for its column. Without
// it, a form only fills columns still empty.
void putForms(std::map<std::string_view, Located> forms, Translation& translation, bool replace) {
    for (auto& [column, form] : forms) {
        if (replace) {
            translation.forms[column] = std::move(form);
        } else {
            translation.forms.emplace(column, std::move(form));
        }
    }
}

// A present tense wins over a future one: the person forms of a perfective verb are its future.
void putConjugation(const Conjugation& conjugation, Translation& translation) {
    switch (tenseNamed(conjugation.tense)) {
    case Tense::Present:
        // Present forms overwrite, and future forms below only fill gaps. Present therefore wins
        // whichever of the two conjugations closes first.
        putForms(formsByColumn(personColumns, conjugation.forms), translation, true);
        break;
    case Tense::Future:
        putForms(formsByColumn(personColumns, conjugation.forms), translation, false);
        break;
    case Tense::Past:
        putForms(formsByColumn(pastColumns, conjugation.forms), translation, true);
        break;
    case Tense::Other:
        break;
    }
}

std::optional<std::string_view> declensionColumn(std::string_view number, std::string_view name) {
    for (const FormColumn& column : declensionColumns) {
        // Exact, case-sensitive match of the element names. Number and case names outside the
        // table give nullopt, and the form is dropped.
        if (column.number == number && column.grammar == name) {
            return column.column;
        }
    }
    return std::nullopt;
}

constexpr std::array<std::string_view, 6> wordTypes{"Noun",        "Adjective", "Verb",
                                                    "Preposition", "Adverb",    "Other"};

// The list's word class a type name stands for, ignoring letter case, or empty text.
std::string wordTypeNamed(std::string_view name) {
    for (const std::string_view type : wordTypes) {
        // The name is trimmed and compared ignoring case, so " noun " gives "Noun". "Nouns"
        // matches nothing and gives empty text.
        if (text::equalsIgnoringCase(type, text::trim(name))) {
            return std::string(type);
        }
    }
    return {};
}

// KDE's fixed word types ("noun", "noun/male", "verb" …) decide; a container without one is
// known by its name, and one with neither belongs to the class of the container around it.
WordClass classOf(const Container& container) {
    // The special type is split at the first slash or space. For example, "Noun/Female" becomes
    // "noun/female", with main "noun" and sub "female", which yields Noun with gender 1.
    const std::string special = text::toLower(text::trim(container.special));
    const std::size_t cut = special.find_first_of("/ ");
    const std::string_view main = std::string_view(special).substr(0, cut);
    const std::string_view sub =
        cut == std::string::npos ? std::string_view() : std::string_view(special).substr(cut + 1);
    // An empty special type falls back to the container's own name, e.g. a container named "Verb".
    WordClass found{wordTypeNamed(main.empty() ? std::string_view(container.name) : main),
                    std::nullopt};
    if (found.wordType.empty()) {
        // When neither the special type nor the name is a known class, the enclosing container's
        // class is used, gender included. At the top level that class is empty, so "Other" is
        // used.
        return container.outer.wordType.empty() ? WordClass{"Other", std::nullopt}
                                                : container.outer;
    }
    if (found.wordType == "Noun") {
        constexpr std::array<std::pair<std::string_view, std::int64_t>, 3> genders{
            {{"male", 0}, {"female", 1}, {"neutral", 2}}};
        // A noun whose sub-type names no gender, such as "noun" alone, keeps the gender of the
        // enclosing container, if any.
        found.gender = container.outer.gender;
        for (const auto& [name, code] : genders) {
            if (sub == name) {
                found.gender = code;
            }
        }
    }
    return found;
}

// --- Checking texts against their columns -------------------------------------------------------

const TableDefinition& tableNamed(std::string_view name) {
    for (const TableDefinition& table : store::listTables()) {
        if (table.name == name) {
            return table;
        }
    }
    // A missing table is a fault of the schema, not of the document, hence logic_error rather than
    // SourceError.
    throw std::logic_error("the schema has no table " + std::string(name));
}

std::string checkedText(const store::Column& column, const Located& text, const Entry& entry) {
    // The text is measured with text::letterCount against column.size. It is returned unchanged
    // when it fits.
    if (text::letterCount(text.text) > static_cast<std::size_t>(column.size)) {
        throw SourceError(text.line, "<" + text.element + "> of entry \"" + entry.id +
                                         "\" is longer than the " + std::to_string(column.size) +
                                         " letters of " + std::string(column.name) + ": \"" +
                                         text.text + "\"");
    }
    return text.text;
}

bool isRussianLocale(std::string_view locale) {
    const std::string lower = text::toLower(text::trim(locale));
    // Matches "ru", "RU", "ru_RU" and "ru-RU", but not "rus".
    return lower == "ru" || lower.starts_with("ru_") || lower.starts_with("ru-");
}

bool isRussian(const Identifier& identifier) {
    // The locale or the display name, in either language, marks the Russian side.
    return isRussianLocale(identifier.locale) ||
           text::equalsIgnoringCase(identifier.name, "Russian") ||
           text::equalsIgnoringCase(identifier.name, "Русский");
}

bool isEnglish(const Identifier& identifier) {
    // Only the locale marks English; the name is not consulted.
    const std::string lower = text::toLower(text::trim(identifier.locale));
    return lower == "en" || lower.starts_with("en_") || lower.starts_with("en-");
}

// --- The reader --------------------------------------------------------------------------------

// Walks the document's elements as the parser meets them, keeping only what becomes words: the
// identifiers, each entry's translations with their forms, and the word types' members.
class KvtmlReader {
  public:
    // The parser keeps this object's address as its user data, so the static callbacks reach this
    // reader. A null parser means it could not be allocated.
    KvtmlReader() : parser_(XML_ParserCreate(nullptr), XML_ParserFree) {
        if (!parser_) {
            throw std::bad_alloc();
        }
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(parser_.get(), &KvtmlReader::onStart, &KvtmlReader::onEnd);
        XML_SetCharacterDataHandler(parser_.get(), &KvtmlReader::onData);
    }

    std::vector<SourceWord> read(std::istream& in) {
        std::array<char, 64 * 1024> chunk{};
        for (bool last = false; !last;) {
            // A short final read sets eof, and that chunk is passed as the last. When the text is
            // an exact multiple of the chunk size, the last call passes zero bytes, which still
            // tells expat the document has ended.
            in.read(chunk.data(), chunk.size());
            if (in.bad()) {
                throw SourceError(currentLine(), "the document could not be read");
            }
            // Read before parse so the final flag matches the chunk just read.
            last = in.eof();
            parse(chunk.data(), static_cast<int>(in.gcount()), last);
        }
        // Words are built only once parsing has finished, so every identifier and word-type
        // container is known by then.
        return words();
    }

  private:
    static void onStart(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<KvtmlReader*>(self)->guarded(
            [&](KvtmlReader& reader) { reader.start(name, attributes); });
    }
    static void onEnd(void* self, const XML_Char*) {
        static_cast<KvtmlReader*>(self)->guarded([](KvtmlReader& reader) { reader.end(); });
    }
    // Not guarded: it only appends. Character data arriving with no open element is dropped.
    static void onData(void* self, const XML_Char* data, int length) {
        auto& reader = *static_cast<KvtmlReader*>(self);
        if (!reader.stack_.empty()) {
            reader.stack_.back().data.append(data, static_cast<std::size_t>(length));
        }
    }

    // No exception may cross the C parser: it is kept, the parser stopped, and it is thrown on.
    template <typename Work> void guarded(Work work) {
        try {
            work(*this);
        } catch (...) {
            failure_ = std::current_exception();
            // Stopping makes XML_Parse return an error status. parse then rethrows the kept
            // exception first, before reporting that error as malformed XML.
            XML_StopParser(parser_.get(), XML_FALSE);
        }
    }

    void parse(const char* data, int length, bool last) {
        const XML_Status status = XML_Parse(parser_.get(), data, length, last ? 1 : 0);
        // A kept exception takes precedence over the parser's own status, which is an error only
        // because of the stop.
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        if (status != XML_STATUS_OK) {
            throw SourceError(currentLine(), std::string("the document is not well-formed XML: ") +
                                                 XML_ErrorString(XML_GetErrorCode(parser_.get())));
        }
    }

    int currentLine() const { return static_cast<int>(XML_GetCurrentLineNumber(parser_.get())); }

    static std::string attribute(const XML_Char** attributes, std::string_view name) {
        // expat passes attributes as a null-terminated array of name/value pairs. An absent
        // attribute gives empty text, so an element without an id has the id "".
        for (; attributes[0] != nullptr; attributes += 2) {
            if (name == attributes[0]) {
                return attributes[1];
            }
        }
        return {};
    }

    // The element `depth` levels out from the innermost open one (0 is the innermost).
    std::string_view openElement(std::size_t depth) const {
        // For example, with the stack kvtml, entries, entry, openElement(1) is "entries". It gives
        // an empty view when fewer elements are open.
        return stack_.size() > depth ? std::string_view(stack_[stack_.size() - 1 - depth].name)
                                     : std::string_view();
    }

    // Searches every open element, the innermost included.
    bool inside(std::string_view name) const {
        for (const Frame& frame : stack_) {
            if (frame.name == name) {
                return true;
            }
        }
        return false;
    }

    void start(const XML_Char* name, const XML_Char** attributes) {
        if (!stack_.empty()) {
            stack_.back().data.clear(); // only a leaf's own text is a value
        }
        stack_.push_back(Frame{name, currentLine(), attribute(attributes, "id"), {}, std::nullopt});
        const Frame& frame = stack_.back();
        // The new element's parent, or empty for the root.
        const std::string_view parent = openElement(1);
        if (stack_.size() == 1) {
            checkRoot(frame, attribute(attributes, "version"));
        } else if (frame.name == "identifiers") {
            // Kept for the message given when no identifier is Russian; it stays 1 without an
            // <identifiers> element.
            identifiersLine_ = frame.line;
        } else if (frame.name == "entry" && parent == "entries") {
            startEntry(frame);
        } else if (frame.name == "translation" && parent == "entry" && entry_) {
            translation_ = Translation{};
        } else if (frame.name == "conjugation") {
            conjugation_ = Conjugation{};
        } else if (frame.name == "container" && inside("wordtypes")) {
            // The enclosing container's class is computed as it stands now. Only the name and
            // special type that the outer container gave before this one opened count.
            const WordClass outer = containers_.empty() ? WordClass{} : classOf(containers_.back());
            containers_.push_back(Container{{}, {}, {}, outer});
        }
    }

    void checkRoot(const Frame& root, const std::string& version) {
        if (root.name != "kvtml") {
            throw SourceError(root.line, "<" + root.name +
                                             "> is not the <kvtml> of a KDE vocabulary document");
        }
        // A missing version attribute is empty text and is rejected like "1.0".
        if (!version.starts_with('2')) {
            throw SourceError(root.line, "<kvtml> is version \"" + version +
                                             "\"; only version 2 documents can be read");
        }
    }

    void startEntry(const Frame& frame) {
        // Ids are checked across the whole document. Two entries without an id both have the id ""
        // and clash.
        if (!entryIds_.insert(frame.id).second) {
            throw SourceError(frame.line, "<entry> id \"" + frame.id + "\" is used twice");
        }
        entry_ = Entry{frame.id, frame.line, {}};
    }

    void end() {
        // The frame is taken off first, so during the handling below stack_.back() is the closed
        // element's parent.
        const Frame frame = std::move(stack_.back());
        stack_.pop_back();
        if (frame.name == "text") {
            if (!stack_.empty()) {
                // The value of a <text> element becomes its parent's value, replacing any earlier
                // <text> in the same parent.
                stack_.back().text = frame.value();
            }
        } else if (inside("wordtypes")) {
            endInWordTypes(frame);
        } else if (openElement(0) == "identifier") {
            endInIdentifier(frame);
        } else if (entry_) {
            endInEntry(frame);
        }
    }

    void endInIdentifier(const Frame& frame) {
        // An identifier enters the map, under the id of the open <identifier>, when its first
        // child closes. One with no child elements is never entered.
        Identifier& identifier = identifiers_[stack_.back().id];
        if (frame.name == "locale") {
            identifier.locale = frame.value();
        } else if (frame.name == "name") {
            identifier.name = frame.value();
        }
    }

    void endInEntry(const Frame& frame) {
        const std::string_view parent = openElement(0);
        const std::string_view grandparent = openElement(1);
        if (frame.name == "entry") {
            entries_.push_back(std::move(*entry_));
            entry_.reset();
        } else if (frame.name == "translation" && parent == "entry") {
            endTranslation(frame);
        } else if (frame.name == "tense" && parent == "conjugation") {
            conjugation_.tense = frame.value();
        } else if (grandparent == "conjugation") {
            // For example, <firstperson> inside <singular> inside <conjugation> is stored under
            // ("singular", "firstperson").
            conjugation_.forms[{std::string(parent), frame.name}] = frame.located();
        } else if (frame.name == "conjugation") {
            // A conjugation is applied when it closes. Its tense and forms were gathered into
            // conjugation_, which start() cleared when it opened.
            putConjugation(conjugation_, translation_);
        } else if (grandparent == "declension") {
            // For example, <genitive> inside <plural> inside <declension> fills GenPlur. Cases
            // without a column are ignored.
            if (const auto column = declensionColumn(parent, frame.name)) {
                translation_.forms[*column] = frame.located();
            }
        } else if (parent == "comparison" &&
                   (frame.name == "comparative" || frame.name == "superlative")) {
            translation_.forms[frame.name == "comparative" ? "Comp" : "Super"] = frame.located();
        } else if (frame.name == "typename" && parent == "wordtype") {
            translation_.typeName = frame.value();
        }
    }

    void endTranslation(const Frame& frame) {
        // Identifiers are looked up as the translation closes, so they must come earlier in the
        // document than the entries that use them.
        if (!identifiers_.contains(frame.id)) {
            throw SourceError(frame.line, "<translation> id \"" + frame.id + "\" of entry \"" +
                                              entry_->id + "\" names no <identifier>");
        }
        // The translation's own value comes from its <text> child. It is located as a "text"
        // element for messages about its length.
        translation_.text = Located{frame.value(), frame.line, "text"};
        // A second translation with the same id in one entry replaces the first. translation_ is
        // left moved-from until the next translation starts.
        entry_->translations[frame.id] = std::move(translation_);
    }

    void endInWordTypes(const Frame& frame) {
        if (containers_.empty()) {
            // Elements under <wordtypes> but outside any container are ignored.
            return;
        }
        Container& container = containers_.back();
        const std::string_view parent = openElement(0);
        if (frame.name == "name" && parent == "container") {
            container.name = frame.value();
        } else if (frame.name == "specialwordtype" && parent == "container") {
            container.special = frame.value();
        } else if (frame.name == "translation" && parent == "entry") {
            // stack_.back() is the enclosing <entry>, so the pair recorded is (entry id,
            // translation id).
            container.members.emplace_back(stack_.back().id, frame.id);
        } else if (frame.name == "container") {
            // Containers close inner first. When one pair is listed in several containers, the
            // class of the one closing last is kept.
            const WordClass found = classOf(container);
            for (auto& member : container.members) {
                classes_[std::move(member)] = found;
            }
            containers_.pop_back();
        }
    }

    // --- From the document's entries to words ---

    std::vector<SourceWord> words() const {
        const std::optional<std::string> russian = russianSide();
        if (!russian) {
            throw SourceError(
                identifiersLine_,
                "no <identifier> is Russian: give the Russian side the locale \"ru\"");
        }
        // Empty text when the document has no identifier besides the Russian one.
        const std::string meaning = meaningSide(*russian);
        std::vector<SourceWord> words;
        words.reserve(entries_.size());
        for (const Entry& entry : entries_) {
            const Translation* word = translationOf(entry, *russian);
            const Translation* translation = translationOf(entry, meaning);
            if (!word && !translation) {
                continue; // an entry without any text holds no word
            }
            // Each word carries the line of its entry's start tag.
            words.push_back({entry.line, wordOf(entry, word, translation,
                                                classOfEntry(entry, *russian, meaning))});
        }
        return words;
    }

    static const Translation* translationOf(const Entry& entry, const std::string& side) {
        const auto found = entry.translations.find(side);
        // A translation with empty text counts as absent, even if it carries forms, and its forms
        // are then not kept.
        return found != entry.translations.end() && !found->second.text.text.empty()
                   ? &found->second
                   : nullptr;
    }

    std::optional<std::string> russianSide() const {
        // identifiers_ is ordered by id string, so with several Russian identifiers the lowest id
        // wins, not the first in the document.
        for (const auto& [id, identifier] : identifiers_) {
            if (isRussian(identifier)) {
                return id;
            }
        }
        return std::nullopt;
    }

    // English where the document has it, or else its first other language.
    std::string meaningSide(const std::string& russian) const {
        std::string other;
        // Both searches run in id order. For example, with ids "1" (German) and "2" (English)
        // beside the Russian side, "2" is chosen.
        for (const auto& [id, identifier] : identifiers_) {
            if (id != russian && isEnglish(identifier)) {
                return id;
            }
            if (id != russian && other.empty()) {
                other = id;
            }
        }
        return other;
    }

    WordClass classOfEntry(const Entry& entry, const std::string& russian,
                           const std::string& meaning) const {
        // The order of precedence is word-type containers (Russian side, then meaning), then a
        // <typename> on either side, and only then the forms.
        for (const std::string& side : {russian, meaning}) {
            if (const auto found = classes_.find({entry.id, side}); found != classes_.end()) {
                return found->second;
            }
        }
        for (const std::string& side : {russian, meaning}) {
            const auto translation = entry.translations.find(side);
            if (translation != entry.translations.end()) {
                if (std::string type = wordTypeNamed(translation->second.typeName); !type.empty()) {
                    return {std::move(type), std::nullopt};
                }
            }
        }
        return {classByForms(entry, russian), std::nullopt};
    }

    // A word without a type is a verb when it is conjugated, a noun when declined, and an
    // adjective when compared.
    static std::string classByForms(const Entry& entry, const std::string& russian) {
        const auto word = entry.translations.find(russian);
        if (word == entry.translations.end()) {
            return "Other";
        }
        // The first of Verb, Noun and Adjective whose detail table has a column named as any of
        // the Russian side's forms. For example, a translation holding Ya is a verb if the verb
        // table has Ya.
        for (const std::string_view type : {"Verb", "Noun", "Adjective"}) {
            for (const auto& form : word->second.forms) {
                if (store::findColumn(*store::detailTableFor(type), form.first)) {
                    return std::string(type);
                }
            }
        }
        return "Other";
    }

    static store::WordRow wordOf(const Entry& entry, const Translation* word,
                                 const Translation* translation, const WordClass& wordClass) {
        const TableDefinition& master = tableNamed("Master");
        // An absent side becomes empty text at the entry's line, which always passes the length
        // check.
        const Located none{{}, entry.line, "entry"};
        store::WordRow row{
            0,
            checkedText(*store::findColumn(master, "Russian"), word ? word->text : none, entry),
            checkedText(*store::findColumn(master, "English"),
                        translation ? translation->text : none, entry),
            wordClass.wordType,
            {}};
        // A class without a detail table keeps only the master fields; its forms and gender are
        // dropped.
        const TableDefinition* table = store::detailTableFor(wordClass.wordType);
        if (!table) {
            return row;
        }
        if (word) {
            // Only the Russian side's forms are kept, and only those whose column the class's
            // table has. A verb holding Comp, for example, loses it.
            for (const auto& [name, form] : word->forms) {
                if (const store::Column* column = store::findColumn(*table, name)) {
                    row.details.push_back({column, checkedText(*column, form, entry)});
                }
            }
        }
        if (wordClass.gender) {
            row.details.push_back({store::findColumn(*table, "Gender"), *wordClass.gender});
        }
        return row;
    }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
    std::exception_ptr failure_;
    // The line of <identifiers>, or 1 without one.
    int identifiersLine_ = 1;
    std::vector<Frame> stack_;
    std::map<std::string, Identifier> identifiers_;
    // Every entry id met directly under <entries>, used to reject duplicates.
    std::set<std::string> entryIds_;
    std::vector<Entry> entries_;
    // Set from an accepted <entry>'s start to its end. Translation, conjugation and form handling
    // happen only while it is set.
    std::optional<Entry> entry_;
    // The translation and conjugation being read. start() resets each when such an element opens.
    Translation translation_;
    Conjugation conjugation_;
    std::vector<Container> containers_;
    // Classes from word-type containers, keyed by (entry id, translation id).
    std::map<std::pair<std::string, std::string>, WordClass> classes_;
};

} // namespace

std::vector<SourceWord> readKvtml(std::istream& in) {
    // A fresh reader for each document, since the parser and all gathered state last only for one
    // read.
    return KvtmlReader().read(in);
}

} // namespace lexibor::exchange

/*
 * Checks the form checker against the installed Russian dictionary. A RussianDictionary is loaded
 * once, and a FormChecker is built for one CheckedWord and asked, per field name, whether a typed
 * form is doubtful and what to suggest instead. The tests cover several cases: wrong forms with
 * the right one suggested first, and whole guessed verb, noun and adjective records that should
 * pass. They also cover what the checker ignores in typed text, hyphenated and adjectival nouns,
 * and regular forms accepted though the dictionary leaves them out. Field names such as Ya,
 * GenPlur or Comp match the names in the morph field tables.
 */
#include "entry/check/form_checker.h"
#include "entry/morph/adjective_forms.h"
#include "entry/morph/noun_declension.h"
#include "entry/morph/verb_conjugation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lexibor::check {
namespace {

using morph::Aspect;
using morph::NounGender;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The real dictionary of the machine, loaded once for all tests.
const RussianDictionary& dictionary() {
    // The function-local static loads the dictionary at most once. A failed load stays null, so
    // every later call throws as well.
    static const std::unique_ptr<RussianDictionary> loaded =
        RussianDictionary::load(dictionaryLocation());
    // Throwing instead of skipping makes each checker test fail when the dictionary is not
    // installed.
    if (!loaded) {
        throw std::runtime_error("the Russian dictionary is not installed (scripts/setup)");
    }
    return *loaded;
}

// Sets only gender and animacy; other members keep their defaults. That is why the adjectival test
// sets declension by hand.
morph::NounOptions noun(NounGender gender, bool animate = false) {
    morph::NounOptions options;
    options.gender = gender;
    options.animate = animate;
    return options;
}

TEST(RussianDictionary, AMissingDictionaryIsNoDictionary) {
    // load returns null, not an empty dictionary, for a path with no files.
    EXPECT_EQ(RussianDictionary::load("/nonexistent/ru_RU"), nullptr);
}

// lookUp is expected to match е and ё both ways and to report lemmas. It must also tell bare
// entries, listed without inflection rules, from headwords.
TEST(RussianDictionary, FindsFormsWrittenWithEAndTellsBareEntries) {
    const WordLookup written = dictionary().lookUp("ребенка");
    EXPECT_TRUE(written.isWord);
    EXPECT_THAT(written.lemmas, Contains("ребенок"));
    EXPECT_TRUE(dictionary().lookUp("дешёвле").isWord) << "the dictionary writes дешевле";
    EXPECT_TRUE(dictionary().lookUp("окон").bare) << "listed without inflection rules";
    EXPECT_FALSE(dictionary().lookUp("рота").bare);
    EXPECT_TRUE(dictionary().lookUp("рота").headword);
    EXPECT_FALSE(dictionary().lookUp("сказаю").isWord);
}

// One wrong form: the word it belongs to, the field it was typed into, the form itself, and the
// suggestion that must come first.
struct Doubt {
    CheckedWord word;
    std::string_view field;
    std::string_view form;
    std::string_view firstSuggestion;
};

TEST(FormChecker, FlagsWrongFormsAndSuggestsTheRightOneFirst) {
    const Doubt doubts[] = {
        {CheckedWord::verb("сказать", Aspect::Perfective), "Ya", "сказаю", "скажу"},
        {CheckedWord::verb("видеть", Aspect::Imperfective), "Ya", "видею", "вижу"},
        {CheckedWord::verb("видеть", Aspect::Imperfective), "Oni", "видеют", "видят"},
        {CheckedWord::verb("видеть", Aspect::Imperfective), "ActPre", "видеющий", "видящий"},
        {CheckedWord::verb("смотреть", Aspect::Imperfective), "Imper1", "смотрей", "смотри"},
        {CheckedWord::verb("стоять", Aspect::Imperfective), "Adverb", "стояя", "стоя"},
        {CheckedWord::verb("любить", Aspect::Imperfective), "Ya", "люблу", "люблю"},
        // Real words, but forms of another word: говор, давать, оставаться.
        {CheckedWord::verb("говорить", Aspect::Imperfective), "Ya", "говору", "говорю"},
        {CheckedWord::verb("дать", Aspect::Perfective), "Ya", "даю", "дам"},
        {CheckedWord::verb("остаться", Aspect::Perfective), "Ya", "остаюсь", "останусь"},
        {CheckedWord::verb("учиться", Aspect::Imperfective), "Adverb", "учясь", "учась"},
        {CheckedWord::verb("нести", Aspect::Imperfective), "PasPre", "несемый", "несомый"},
        {CheckedWord::noun("день", noun(NounGender::Masculine)), "DatSing", "деню", "дню"},
        {CheckedWord::noun("отец", noun(NounGender::Masculine, true)), "GenPlur", "отецов",
         "отцов"},
        {CheckedWord::noun("армия", noun(NounGender::Feminine)), "PreSing", "армие", "армии"},
        {CheckedWord::noun("тетрадь", noun(NounGender::Feminine)), "PreSing", "тетраде", "тетради"},
        {CheckedWord::noun("папа", noun(NounGender::Masculine, true)), "DatSing", "папау", "папе"},
        // A fleeting о leaves no trace; a fleeting е of -ей leaves ь.
        {CheckedWord::noun("потолок", noun(NounGender::Masculine)), "NomPlur", "потолоки",
         "потолки"},
        {CheckedWord::noun("ручей", noun(NounGender::Masculine)), "GenSing", "ручея", "ручья"},
        {CheckedWord::noun("человек", noun(NounGender::Masculine, true)), "NomPlur", "человеки",
         "люди"},
        // The dictionary lists a plural with a changed stem as a word of its own.
        {CheckedWord::noun("угол", noun(NounGender::Masculine)), "NomPlur", "уголы", "углы"},
        {CheckedWord::noun("угол", noun(NounGender::Masculine)), "AccPlur", "уголы", "углы"},
        {CheckedWord::noun("время", noun(NounGender::Neuter)), "NomPlur", "врема", "времена"},
        // A form of the word, but of another box: the genitive typed as the dative.
        {CheckedWord::noun("земля", noun(NounGender::Feminine)), "DatSing", "земли", "земле"},
        {CheckedWord::adjective("хороший"), "ShortNeu", "хороше", "хорошо"},
        {CheckedWord::adjective("главный"), "ShortMas", "главн", "главен"},
        // хорошее is a form of хороший, but not its comparative.
        {CheckedWord::adjective("хороший"), "Comp", "хорошее", "лучше"},
    };
    // Each verdict must be doubtful and offer at least one suggestion. The expected suggestion
    // must lead, and the wrong form must never be suggested back.
    for (const Doubt& doubt : doubts) {
        const FormCheck verdict =
            FormChecker(dictionary(), doubt.word).check(doubt.field, doubt.form);
        EXPECT_TRUE(verdict.doubtful) << doubt.form;
        // ASSERT ends the test here on an empty list, so front() is never called on it.
        ASSERT_THAT(verdict.suggestions, Not(IsEmpty())) << doubt.form;
        EXPECT_EQ(verdict.suggestions.front(), doubt.firstSuggestion) << doubt.form;
        EXPECT_THAT(verdict.suggestions, Not(Contains(std::string(doubt.form))));
    }
}

// Runs the checker over every field of a record and returns the doubtful field names in table
// order. forms.*field.member reads each field through the table's member pointer.
template <typename Record, std::size_t N>
std::vector<std::string> doubtfulFields(const FormChecker& checker, const Record& forms,
                                        const std::array<morph::Field<Record>, N>& fields) {
    std::vector<std::string> doubtful;
    for (const auto& field : fields) {
        if (checker.check(field.name, forms.*field.member).doubtful) {
            doubtful.emplace_back(field.name);
        }
    }
    return doubtful;
}

// The guessers' own output must pass. The few known exceptions are spelled out in the expected
// lists.
TEST(FormChecker, PassesWhatAutoGuessGetsRight) {
    const auto verb = [](std::string_view word, Aspect aspect) {
        const FormChecker checker(dictionary(), CheckedWord::verb(std::string(word), aspect));
        // The verb is guessed from its infinitive, the reflexive part reflexOf finds in it, and
        // its aspect. Only the .forms record is checked, field by field.
        return doubtfulFields(checker,
                              morph::guessVerbForms(word, morph::reflexOf(word), aspect, {}).forms,
                              morph::verbFields);
    };
    EXPECT_THAT(verb("читать", Aspect::Imperfective), IsEmpty());
    // A blank box is never doubtful, so these two fields must have been filled by the guesser for
    // this perfective verb, and the checker doubts them.
    EXPECT_THAT(verb("прочитать", Aspect::Perfective), ElementsAre("ActPre", "PasPre"))
        << "a perfective verb has no present participles";
    EXPECT_THAT(verb("мыть(ся)", Aspect::Imperfective), IsEmpty())
        << "both readings of a parenthesised reflexive ending are checked; моемый follows from "
           "мытый";
    EXPECT_THAT(verb("нести", Aspect::Imperfective), ElementsAre("PasPre"))
        << "the dictionary lists несла, несло as words of their own";

    // Guessed noun and adjective records for common words must pass in every field.
    const FormChecker student(dictionary(),
                              CheckedWord::noun("студент", noun(NounGender::Masculine, true)));
    EXPECT_THAT(
        doubtfulFields(student,
                       morph::guessNounForms("студент", noun(NounGender::Masculine, true), {}),
                       morph::nounFields),
        IsEmpty());
    const FormChecker book(dictionary(), CheckedWord::noun("книга", noun(NounGender::Feminine)));
    EXPECT_THAT(doubtfulFields(book, morph::guessNounForms("книга", noun(NounGender::Feminine), {}),
                               morph::nounFields),
                IsEmpty());
    const FormChecker beautiful(dictionary(), CheckedWord::adjective("красивый"));
    EXPECT_THAT(
        doubtfulFields(beautiful,
                       morph::guessAdjectiveForms("красивый", morph::AdjectiveFormType::Both, {}),
                       morph::adjectiveFields),
        IsEmpty());
}

// The checker trims blanks and ignores case, stress marks and ё written as е, and it passes a
// blank box. A real word that is not a form of this verb is still doubtful.
TEST(FormChecker, JudgesWhatTheLearnerTypes) {
    const FormChecker read(dictionary(), CheckedWord::verb("читать", Aspect::Imperfective));
    EXPECT_FALSE(read.check("Ya", "").doubtful) << "a blank box";
    EXPECT_FALSE(read.check("Ya", "  читаю ").doubtful) << "blanks around the form";
    EXPECT_FALSE(read.check("Ya", "ЧИТАЮ").doubtful) << "letter case";
    EXPECT_TRUE(read.check("Ya", "хочу").doubtful) << "a real word, but not a form of читать";
    EXPECT_TRUE(read.check("Ya", "qwerty").doubtful);
    EXPECT_FALSE(read.check("Ya", "чита\u0301ю").doubtful) << "a stress mark";
    EXPECT_FALSE(read.check("Ya", "чИтаю").doubtful) << "a capital inside the word";
    const FormChecker go(dictionary(), CheckedWord::verb("идти", Aspect::Imperfective));
    EXPECT_FALSE(go.check("PastMale", "шел").doubtful) << "ё written as е";
    EXPECT_FALSE(go.check("PastMale", "шёл").doubtful);
}

// Only the inflected last part of вице-президент is checked, but the first part must still be
// typed. президенту alone is doubtful.
TEST(FormChecker, ChecksTheInflectedPartOfAHyphenatedWordAndAdjectivalNouns) {
    const FormChecker president(
        dictionary(), CheckedWord::noun("вице-президент", noun(NounGender::Masculine, true)));
    EXPECT_FALSE(president.check("DatSing", "вице-президенту").doubtful);
    EXPECT_TRUE(president.check("DatSing", "вице-президентю").doubtful);
    EXPECT_TRUE(president.check("DatSing", "президенту").doubtful) << "the first part is missing";

    // Adjectival declension is set on top of the gender, so столовая is checked with adjective
    // endings.
    morph::NounOptions adjectival = noun(NounGender::Feminine);
    adjectival.declension = morph::NounDeclension::Adjectival;
    const FormChecker canteen(dictionary(), CheckedWord::noun("столовая", adjectival));
    EXPECT_FALSE(canteen.check("GenSing", "столовой").doubtful);
    EXPECT_FALSE(canteen.check("InsPlur", "столовыми").doubtful);
}

TEST(FormChecker, TakesRegularFormsTheDictionaryLeavesOut) {
    // The dictionary knows жены but not жёнам; the dative plural follows from it.
    const FormChecker wife(dictionary(), CheckedWord::noun("жена", noun(NounGender::Feminine)));
    EXPECT_FALSE(wife.check("DatPlur", "женам").doubtful);
    EXPECT_TRUE(wife.check("DatPlur", "женым").doubtful);
    // свежее is a comparative in the dictionary; хорошее, the same shape, is not.
    EXPECT_FALSE(FormChecker(dictionary(), CheckedWord::adjective("свежий"))
                     .check("Comp", "свежее")
                     .doubtful);

    // Each case names the word, the field and the form, whether the form must be doubtful, and a
    // reason that is printed on failure.
    struct Case {
        CheckedWord word;
        std::string_view field;
        std::string_view form;
        bool doubtful;
        std::string_view why;
    };
    const Case cases[] = {
        {CheckedWord::adjective("главный"), "ShortFem", "главна", false,
         "the dictionary gives главнее, so главный has short forms"},
        {CheckedWord::adjective("главный"), "ShortPlu", "главны", false, ""},
        {CheckedWord::adjective("красный"), "Super", "краснейший", false,
         "a superlative on the comparative краснее"},
        {CheckedWord::adjective("русский"), "ShortPlu", "русски", true,
         "an adverb, not a short form of a relative adjective"},
        {CheckedWord::adjective("лесной"), "Comp", "леснее", false,
         "-ее on a hard stem that takes no alternation"},
        {CheckedWord::adjective("молодой"), "Comp", "молодее", true, "д alternates: моложе"},
        {CheckedWord::adjective("дешёвый"), "Comp", "дешевле", false, "a labial with л"},
        {CheckedWord::adjective("дешёвый"), "Comp", "дешевее", true,
         "the dictionary gives дешевле"},
        {CheckedWord::adjective("прямой"), "Super", "прямейший", false,
         "on прямее, which the dictionary lists as a word of its own"},
        {CheckedWord::adjective("лесной"), "Super", "леснейший", true,
         "no comparative in the dictionary"},
        {CheckedWord::adjective("русский"), "ShortNeu", "русско", true,
         "the first part of a compound"},
        {CheckedWord::noun("погода", noun(NounGender::Feminine)), "GenPlur", "погод", false,
         "the bare stem after one consonant"},
        {CheckedWord::noun("сестра", noun(NounGender::Feminine, true)), "GenPlur", "сестр", true,
         "a cluster takes a fleeting vowel"},
        {CheckedWord::noun("год", noun(NounGender::Masculine)), "GenPlur", "годов", false,
         "both лет and годов"},
        {CheckedWord::noun("информация", noun(NounGender::Feminine)), "GenPlur", "информаций",
         false, "-ий without exception"},
        {CheckedWord::noun("информация", noun(NounGender::Feminine)), "GenPlur", "информацией",
         true, "the instrumental singular"},
        {CheckedWord::noun("счастье", noun(NounGender::Neuter)), "GenPlur", "счастий", false,
         "-ье like -ие"},
        {CheckedWord::noun("суть", noun(NounGender::Feminine)), "GenPlur", "сутей", false,
         "a feminine noun in -ь takes -ей only"},
        {CheckedWord::noun("суть", noun(NounGender::Feminine)), "GenPlur", "сут", true, ""},
        {CheckedWord::noun("курица", noun(NounGender::Feminine, true)), "AccPlur", "куриц", false,
         "the bare stem after ц, as the genitive of an animate noun"},
        {CheckedWord::noun("курица", noun(NounGender::Feminine, true)), "AccPlur", "курицы", true,
         "the nominative, but the noun is animate"},
        {CheckedWord::noun("курица", noun(NounGender::Feminine, true)), "GenPlur", "курицей", true,
         "the instrumental singular"},
        {CheckedWord::verb("строить", Aspect::Imperfective), "PasPre", "строимый", false,
         "the dictionary gives строенный"},
        {CheckedWord::verb("спать", Aspect::Imperfective), "PasPre", "спимый", true,
         "no passive participle in the dictionary"},
        {CheckedWord::verb("требоваться", Aspect::Imperfective), "Ya", "требуюсь", false,
         "the dictionary gives требуется and требуются only"},
        {CheckedWord::verb("требоваться", Aspect::Imperfective), "Imper1", "требуйся", false, ""},
        {CheckedWord::verb("рождаться", Aspect::Imperfective), "Imper1", "рождайся", false,
         "-й after a vowel"},
        {CheckedWord::verb("доить", Aspect::Imperfective), "Imper1", "дой", true,
         "the dictionary gives the end-stressed дои"},
        {CheckedWord::verb("поить", Aspect::Imperfective), "ActPre", "поящий", false,
         "on the third person plural поят"},
        {CheckedWord::verb("пилить", Aspect::Imperfective), "ActPast", "пиливший", false,
         "on the past пилил"},
        {CheckedWord::verb("летать", Aspect::Imperfective), "ActPre", "летящий", true,
         "лечу, listed bare for лететь, is no present of летать"},
        {CheckedWord::verb("летать", Aspect::Imperfective), "Ya", "лечу", true, ""},
    };
    // A new checker is built for each case, so nothing carries over from one case to the next.
    for (const Case& test : cases) {
        EXPECT_EQ(FormChecker(dictionary(), test.word).check(test.field, test.form).doubtful,
                  test.doubtful)
            << test.form << ": " << test.why;
    }
}

// The note quotes the word in guillemets. The box marks show the same text as a tool tip.
TEST(FormChecker, NamesTheWordInItsNote) {
    EXPECT_EQ(doubtfulFormNote("читать"),
              "Not found as a form of «читать» in the Russian dictionary");
}

} // namespace
} // namespace lexibor::check

/*
 * Builds the SQL statements that fill the scratch table Test1 with a quiz's questions.
 * questionSetStatements drops Test1 and creates it again in the kind's layout, then adds the
 * kind's insert statements. Most of these select from Master joined with a detail table and bind
 * the question label as ?1. It ends by deleting rows without an answer. reviewSetStatements fills
 * the general layout from a review plan instead, and the order of statements sets the rowid order
 * in which questions are later read.
 */
#include "quiz/question_set.h"

#include "quiz/pronoun_table.h"
#include "quiz/words/labels.h"
#include "store/answer_log.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace lexibor::quiz {
namespace {

using words::DeclensionLabel;
using words::Gender;
using words::GrammaticalCase;

// A stored form asked when its option, and the second option it may need, are on.
struct StoredForm {
    // column names a column of the detail table, label goes into Test1's Decl, and option is the
    // quiz option that asks the form.
    std::string_view column;
    std::string_view label;
    std::string_view option;
    // An empty second option counts as on, since isAsked treats an empty option as always asked.
    std::string_view alsoOption = {};
};

// Each plural case needs both NounPlu and that case's option, while the nominative plural needs
// NounPlu alone.
constexpr std::array nounForms{
    StoredForm{"AccSing", "Accusative Singular", "NounAcc"},
    StoredForm{"DatSing", "Dative Singular", "NounDat"},
    StoredForm{"GenSing", "Genitive Singular", "NounGen"},
    StoredForm{"PreSing", "Prepositional Singular", "NounPre"},
    StoredForm{"InsSing", "Instrumental Singular", "NounIns"},
    StoredForm{"NomPlur", "Nominative Plural", "NounPlu"},
    StoredForm{"AccPlur", "Accusative Plural", "NounPlu", "NounAcc"},
    StoredForm{"DatPlur", "Dative Plural", "NounPlu", "NounDat"},
    StoredForm{"GenPlur", "Genitive Plural", "NounPlu", "NounGen"},
    StoredForm{"PrePlur", "Prepositional Plural", "NounPlu", "NounPre"},
    StoredForm{"InsPlur", "Instrumental Plural", "NounPlu", "NounIns"},
    StoredForm{"Usage", "Usage", "NounUse"},
};

// Comparative and superlative questions need AdjLong on as well as their own option.
constexpr std::array adjectiveForms{
    StoredForm{"ShortMas", "Masculine Short Form", "AdjShort"},
    StoredForm{"ShortFem", "Feminine Short Form", "AdjShort"},
    StoredForm{"ShortNeu", "Neuter Short Form", "AdjShort"},
    StoredForm{"ShortPlu", "Plural Short Form", "AdjShort"},
    StoredForm{"Usage", "Usage", "AdjUse"},
    StoredForm{"Comp", "Comparative", "AdjLong", "AdjCom"},
    StoredForm{"Super", "Superlative", "AdjLong", "AdjSup"},
};

// The verb forms asked before the aspect partners …
constexpr std::array verbFormsBeforePairs{
    StoredForm{"Ya", "Я", "VerbNow"},
    StoredForm{"Ty", "Ты", "VerbNow"},
    StoredForm{"Him", "Он", "VerbNow"},
    StoredForm{"My", "Мы", "VerbNow"},
    StoredForm{"Oni", "Они", "VerbNow"},
    StoredForm{"PastMale", "Masculine Past Tense", "VerbPas"},
    StoredForm{"PastFem", "Feminine Past Tense", "VerbPas"},
    StoredForm{"PastNeut", "Neuter Past Tense", "VerbPas"},
    StoredForm{"PastPlur", "Plural Past Tense", "VerbPas"},
    StoredForm{"ActPre", "Present Active Participle", "VerbPar"},
    StoredForm{"ActPast", "Past Active Participle", "VerbPar"},
    StoredForm{"PasPre", "Present Passive Participle", "VerbPar"},
    StoredForm{"PasPast", "Past Passive Participle", "VerbPar"},
    StoredForm{"Adverb", "Verbal Adverb", "VerbAdv"},
};

// … and after them.
constexpr std::array verbFormsAfterPairs{
    StoredForm{"Imper1", "Imperative (Singular)", "VerbImp"},
    StoredForm{"Imper2", "Imperative (Plural)", "VerbImp"},
    StoredForm{"Usage", "Usage", "VerbUse"},
};

// A verb aspect code with the label of the vocabulary quiz and the label of its partner.
struct Aspect {
    // code is compared with Verb.Perfect.
    int code;
    std::string_view label;
};

// A verb whose Perfect code is not listed here gets no question in the general quiz, because the
// first general insert leaves out every word in Verb.
constexpr std::array verbClasses{
    Aspect{0, "Perfective Verb"},
    Aspect{1, "Imperfective Verb"},
    Aspect{2, "Multidirectional Verb"},
    Aspect{3, "Unidirectional Verb"},
};

// The label is the partner's aspect, chosen by the verb's own code: code 0 asks the partner as
// "Imperfective", and code 4 as "Multidirectional". Partners are inserted in this order, so code 4
// comes before code 2.
constexpr std::array partnerLabels{
    Aspect{0, "Imperfective"},   Aspect{1, "Perfective"}, Aspect{4, "Multidirectional"},
    Aspect{2, "Unidirectional"}, Aspect{3, "Perfective"},
};

// These columns hold each preposition's question words for a case; prepositionQuestions reads no
// option, so every case with a stored text is asked.
constexpr std::array prepositionCases{
    StoredForm{"NomEng", "Nominative", ""},    StoredForm{"AccEng", "Accusative", ""},
    StoredForm{"DatEng", "Dative", ""},        StoredForm{"GenEng", "Genitive", ""},
    StoredForm{"PreEng", "Prepositional", ""}, StoredForm{"InsEng", "Instrumental", ""},
};

// A case of the declension questions and the option that asks it (none: always asked).
struct CaseOption {
    std::string_view option;
    GrammaticalCase grammaticalCase;
};

constexpr std::array adjectiveCases{
    CaseOption{"AdjNom", GrammaticalCase::Nominative},
    CaseOption{"AdjAcc", GrammaticalCase::Accusative},
    CaseOption{"AdjDat", GrammaticalCase::Dative},
    CaseOption{"AdjGen", GrammaticalCase::Genitive},
    CaseOption{"AdjPre", GrammaticalCase::Prepositional},
    CaseOption{"AdjIns", GrammaticalCase::Instrumental},
};

// The nominative has no option and is always asked, so with ProPlu on its plural is always asked
// too.
constexpr std::array pronounCases{
    CaseOption{"", GrammaticalCase::Nominative},
    CaseOption{"ProAcc", GrammaticalCase::Accusative},
    CaseOption{"ProDat", GrammaticalCase::Dative},
    CaseOption{"ProGen", GrammaticalCase::Genitive},
    CaseOption{"ProPre", GrammaticalCase::Prepositional},
    CaseOption{"ProIns", GrammaticalCase::Instrumental},
};

// An empty option name means always asked.
bool isAsked(const QuizOptions& options, std::string_view option) {
    return option.empty() || options.isOn(option);
}

bool isAsked(const QuizOptions& options, const StoredForm& form) {
    return isAsked(options, form.option) && isAsked(options, form.alsoOption);
}

std::string str(std::string_view text) {
    return std::string(text);
}

// This label text is what the question stores in Decl and what the quiz later declines by.
std::string labelOf(Gender gender, GrammaticalCase grammaticalCase) {
    return words::labelText(DeclensionLabel{gender, grammaticalCase});
}

// The singular labels of a case; the masculine nominative is the dictionary form itself.
std::vector<std::string> singularLabels(GrammaticalCase grammaticalCase) {
    std::vector<std::string> labels;
    for (const Gender gender : {Gender::Masculine, Gender::Feminine, Gender::Neuter}) {
        // Nominative gives the feminine and neuter labels only, and each other case gives all
        // three genders.
        if (gender != Gender::Masculine || grammaticalCase != GrammaticalCase::Nominative) {
            labels.push_back(labelOf(gender, grammaticalCase));
        }
    }
    return labels;
}

// The adjective declension labels: case by case, each with its plural when AdjPlu is on.
std::vector<std::string> adjectiveLabels(const QuizOptions& options) {
    // With AdjNom, AdjGen and AdjPlu on, the labels run: feminine, neuter and plural nominative,
    // then masculine, feminine, neuter and plural genitive.
    std::vector<std::string> labels;
    for (const CaseOption& asked : adjectiveCases) {
        if (!isAsked(options, asked.option)) {
            continue;
        }
        for (std::string& label : singularLabels(asked.grammaticalCase)) {
            labels.push_back(std::move(label));
        }
        if (options.isOn("AdjPlu")) {
            labels.push_back(labelOf(Gender::Plural, asked.grammaticalCase));
        }
    }
    return labels;
}

// The pronoun declension labels: every singular label first, then the plurals when ProPlu is on.
std::vector<std::string> pronounLabels(const QuizOptions& options) {
    // Unlike the adjective labels, every singular label comes before any plural label.
    std::vector<std::string> labels;
    for (const CaseOption& asked : pronounCases) {
        if (isAsked(options, asked.option)) {
            for (std::string& label : singularLabels(asked.grammaticalCase)) {
                labels.push_back(std::move(label));
            }
        }
    }
    for (const CaseOption& asked : pronounCases) {
        if (options.isOn("ProPlu") && isAsked(options, asked.option)) {
            labels.push_back(labelOf(Gender::Plural, asked.grammaticalCase));
        }
    }
    return labels;
}

void append(QuizStatements& statements, QuizStatements more) {
    for (QuizStatement& statement : more) {
        statements.push_back(std::move(statement));
    }
}

// Inserts select their columns by position, so each insert's select list must follow this order:
// Question, Answer, WordType or Decl, Mul for prepositions only, then Word_ID and Direction.
std::string createTest1(QuizKind kind) {
    const std::string questionAndAnswer =
        scratchTextColumn("Question", 50) + ", " + scratchTextColumn("Answer", 50) + ", ";
    // Every layout ends with the asked word's key (none for a pronoun) and the direction code.
    const std::string wordAndDirection = ", Word_ID INTEGER, Direction INTEGER)";
    switch (kind) {
    case QuizKind::General:
        return "CREATE TABLE Test1 (" + questionAndAnswer + scratchTextColumn("WordType", 35) +
               wordAndDirection;
    case QuizKind::Preposition:
        return "CREATE TABLE Test1 (" + questionAndAnswer + scratchTextColumn("Decl", 35) +
               ", Mul INTEGER" + wordAndDirection;
    default:
        return "CREATE TABLE Test1 (" + questionAndAnswer + scratchTextColumn("Decl", 35) +
               wordAndDirection;
    }
}

// The last two columns of a question row: the word's key and the direction it is asked in.
std::string wordAndDirection(std::string_view wordKey, store::Direction direction) {
    // For example, ("Master.Word_ID", d) gives ", Master.Word_ID, n", with n the direction's
    // integer value; pronouns pass "NULL" as the key.
    return ", " + std::string(wordKey) + ", " + std::to_string(static_cast<int>(direction));
}

// A translation asked in x.
store::Direction translationDirection(Language x) {
    // A translation is always answered in the other language.
    return x == Language::Russian ? store::Direction::RussianToEnglish
                                  : store::Direction::EnglishToRussian;
}

// A Russian form asked from the word in x.
store::Direction formDirection(Language x) {
    // Asked from the Russian word, a form question stays within Russian; asked from the English
    // word, it goes from English to Russian.
    return x == Language::Russian ? store::Direction::RussianToRussian
                                  : store::Direction::EnglishToRussian;
}

// Removes the detail rows of words whose class is no longer the table's.
QuizStatement removeOrphans(std::string_view table) {
    // The table's own name is bound as the word class. So only rows whose Master word has the
    // WordType "Noun", "Adjective" or "Verb" stay in those tables, and the rest are deleted from
    // the list itself.
    return {"DELETE FROM " + str(table) +
                " WHERE Word_ID NOT IN (SELECT Word_ID FROM Master WHERE WordType = ?1)",
            {str(table)}};
}

// One question per detail row whose form is stored: the word in language x, the form, a label.
QuizStatement formQuestion(std::string_view table, Language x, const StoredForm& form) {
    // For example, Noun, GenSing asked in Russian selects the word's Russian text as the question
    // and Noun.GenSing as the answer. It binds "Genitive Singular" and skips nouns whose genitive
    // is empty.
    const std::string t(table);
    const std::string column = t + "." + str(form.column);
    return {"INSERT INTO Test1 SELECT Master." + str(columnOf(x)) + " AS Question, " + column +
                " AS Answer, ?1 AS Decl" + wordAndDirection("Master.Word_ID", formDirection(x)) +
                " FROM " + t + " INNER JOIN Master ON " + t + ".Word_ID = Master.Word_ID WHERE " +
                column + " <> ''",
            {str(form.label)}};
}

void addFormQuestions(QuizStatements& statements, std::string_view table, Language x,
                      std::span<const StoredForm> forms, const QuizOptions& options) {
    // Statements are added in array order, which sets the questions' order in Test1.
    for (const StoredForm& form : forms) {
        if (isAsked(options, form)) {
            statements.push_back(formQuestion(table, x, form));
        }
    }
}

// The translation of every word of a class: asked in x, answered in the other language.
QuizStatement translationQuestion(std::string_view table, Language x, bool needsBothWords) {
    const Language answer = otherLanguage(x);
    // The label is "In " plus the answer column's name. expected_answer keeps the stored answer
    // for such labels rather than declining it.
    return {"INSERT INTO Test1 SELECT " + str(columnOf(x)) + " AS Question, " +
                str(columnOf(answer)) + " AS Answer, ?1 AS Decl" +
                wordAndDirection("Word_ID", translationDirection(x)) +
                " FROM Master WHERE Word_ID IN " + "(SELECT Word_ID FROM " + str(table) + ")" +
                (needsBothWords ? " AND Russian <> '' AND English <> ''" : ""),
            {"In " + str(columnOf(answer))}};
}

QuizStatements generalQuestions(const QuizOptions& options) {
    const Language q = options.language("MasLang");
    const std::string question = str(columnOf(q)) + " AS Question, ";
    const std::string answer = str(columnOf(otherLanguage(q)));
    const std::string word = wordAndDirection("Word_ID", translationDirection(q));
    // Words other than verbs keep their own WordType as the label; verbs are added below, one
    // insert per aspect code, under that aspect's class label.
    QuizStatements statements{{"INSERT INTO Test1 SELECT " + question + answer +
                                   " AS Answer, WordType" + word +
                                   " FROM Master WHERE Word_ID NOT IN (SELECT Word_ID FROM Verb) "
                                   "AND Russian <> '' AND English <> ''",
                               {}}};
    for (const Aspect& aspect : verbClasses) {
        statements.push_back(
            {"INSERT INTO Test1 SELECT " + question + answer + " AS Answer, ?1 AS WordType" + word +
                 " FROM Master WHERE Word_ID IN "
                 "(SELECT Word_ID FROM Verb WHERE Perfect = " +
                 std::to_string(aspect.code) + ") AND Russian <> '' AND English <> ''",
             {str(aspect.label)}});
    }
    // Without MasIncPro the general quiz gets no pronoun questions, and no ProGuess table is made.
    if (!options.isOn("MasIncPro")) {
        return statements;
    }
    // For the general quiz, pronounRows ignores the case options: it gives the adjectival pronouns
    // and the nominative block, all with no word key.
    append(statements, pronounTableStatements(QuizKind::General, q, options));
    statements.push_back({"INSERT INTO Test1 SELECT " + question + answer +
                              " AS Answer, ?1 AS WordType" +
                              wordAndDirection("NULL", translationDirection(q)) + " FROM Pronoun",
                          {"Pronoun"}});
    // ProGuess is made only for the multiple-choice quiz. It holds the answer-language text of
    // every pronoun, which ChoiceQuiz offers as choices for pronoun questions.
    if (options.choice("MasTest") == 1) {
        // The pronoun answers offered as choices by the multiple-choice quiz.
        statements.push_back({"DROP TABLE IF EXISTS ProGuess", {}});
        statements.push_back({"CREATE TABLE ProGuess (" + scratchTextColumn("Choice", 30) + ", " +
                                  scratchTextColumn("WordType", 35) + ")",
                              {}});
        statements.push_back(
            {"INSERT INTO ProGuess SELECT " + answer + " AS Choice, ?1 AS WordType FROM Pronoun",
             {"Pronoun"}});
    }
    // Pronoun is dropped once its rows are copied, while ProGuess stays for the quiz;
    // dropQuizTables removes that later.
    statements.push_back({"DROP TABLE Pronoun", {}});
    return statements;
}

QuizStatements nounQuestions(const QuizOptions& options) {
    const Language x = options.language("NounLang");
    // Orphan detail rows are deleted before any insert reads the table.
    QuizStatements statements{removeOrphans("Noun")};
    if (options.isOn("NounNom")) {
        statements.push_back(translationQuestion("Noun", x, true));
    }
    addFormQuestions(statements, "Noun", x, nounForms, options);
    return statements;
}

QuizStatements adjectiveQuestions(const QuizOptions& options) {
    const Language x = options.language("AdjLang");
    QuizStatements statements{removeOrphans("Adjective")};
    if (options.isOn("AdjNom")) {
        statements.push_back(translationQuestion("Adjective", x, false));
    }
    addFormQuestions(statements, "Adjective", x, adjectiveForms, options);
    if (!options.isOn("AdjLong")) {
        return statements;
    }
    // The quiz declines the dictionary form into the asked label itself.
    for (std::string& label : adjectiveLabels(options)) {
        // The answer is the dictionary form; the bound label tells expectedAnswers which form to
        // make from it. Only adjectives of Type below 2 are declined.
        statements.push_back({"INSERT INTO Test1 SELECT " + str(columnOf(x)) +
                                  " AS Question, Russian AS Answer, ?1 AS Decl" +
                                  wordAndDirection("Word_ID", formDirection(x)) +
                                  " FROM Master "
                                  "WHERE Word_ID IN (SELECT Word_ID FROM Adjective WHERE Type < 2) "
                                  "AND Russian <> '' AND English <> ''",
                              {std::move(label)}});
    }
    return statements;
}

QuizStatements verbQuestions(const QuizOptions& options) {
    const Language x = options.language("VerbLang");
    QuizStatements statements{removeOrphans("Verb")};
    // Asked from the Russian word, the infinitive question would be its own answer, since question
    // and answer would both come from the Russian column.
    if (x == Language::English) {
        statements.push_back({"INSERT INTO Test1 SELECT English AS Question, Russian AS Answer, "
                              "?1 AS Decl" +
                                  wordAndDirection("Word_ID", store::Direction::EnglishToRussian) +
                                  " FROM Master WHERE Word_ID IN (SELECT Word_ID FROM Verb)",
                              {"Infinitive"}});
    }
    addFormQuestions(statements, "Verb", x, verbFormsBeforePairs, options);
    if (options.isOn("VerbPair")) {
        for (const Aspect& partner : partnerLabels) {
            // Each partner is asked from the verb's word in the chosen language; verbs without a
            // stored partner are skipped.
            statements.push_back(
                {"INSERT INTO Test1 SELECT Master." + str(columnOf(x)) +
                     " AS Question, Verb.Partner AS Answer, ?1 AS Decl" +
                     wordAndDirection("Master.Word_ID", formDirection(x)) +
                     " FROM Verb INNER JOIN "
                     "Master ON Verb.Word_ID = Master.Word_ID WHERE Verb.Perfect = " +
                     std::to_string(partner.code) + " AND Verb.Partner <> ''",
                 {str(partner.label)}});
        }
    }
    addFormQuestions(statements, "Verb", x, verbFormsAfterPairs, options);
    return statements;
}

QuizStatements prepositionQuestions() {
    QuizStatements statements;
    for (const StoredForm& governed : prepositionCases) {
        const std::string column = "Preposition." + str(governed.column);
        // Preposition questions are always asked from the Russian word, and Mul is copied into the
        // preposition layout's extra column.
        statements.push_back(
            {"INSERT INTO Test1 SELECT Master.Russian AS Question, " + column +
                 " AS Answer, ?1 AS Decl, Mul" +
                 wordAndDirection("Master.Word_ID", store::Direction::RussianToRussian) +
                 " FROM Preposition INNER JOIN Master ON "
                 "Preposition.Word_ID = Master.Word_ID WHERE " +
                 column + " <> ''",
             {str(governed.label)}});
    }
    return statements;
}

QuizStatements pronounQuestions(const QuizOptions& options) {
    const Language x = options.language("ProLang");
    const std::string question =
        "INSERT INTO Test1 SELECT " + str(columnOf(x)) + " AS Question, D_Russ AS Answer, ";
    const std::string noWord = wordAndDirection("NULL", formDirection(x));
    QuizStatements statements = pronounTableStatements(QuizKind::Pronoun, x, options);
    // This copies every Pronoun row under its own label, so the case forms and the adjectival
    // pronouns in their dictionary form are all asked.
    statements.push_back({question + "Decl" + noWord + " FROM Pronoun", {}});
    // The quiz declines the dictionary form of the adjectival pronouns into the asked label.
    for (std::string& label : pronounLabels(options)) {
        // Only the adjectival rows carry "Masculine Nominative", so each label adds those 17
        // pronouns again; мой's accusative row carries another label and is not repeated.
        statements.push_back({question + "?1 AS Decl" + noWord + " FROM Pronoun WHERE Decl = ?2",
                              {std::move(label), "Masculine Nominative"}});
    }
    statements.push_back({"DROP TABLE Pronoun", {}});
    return statements;
}

// The numeral quiz makes its questions as it runs, so it adds none here.
QuizStatements questionsOf(QuizKind kind, const QuizOptions& options) {
    switch (kind) {
    case QuizKind::General:
        return generalQuestions(options);
    case QuizKind::Noun:
        return nounQuestions(options);
    case QuizKind::Adjective:
        return adjectiveQuestions(options);
    case QuizKind::Verb:
        return verbQuestions(options);
    case QuizKind::Preposition:
        return prepositionQuestions();
    case QuizKind::Pronoun:
        return pronounQuestions(options);
    case QuizKind::Numeral:
        break;
    }
    return {};
}

} // namespace

QuizStatements questionSetStatements(QuizKind kind, const QuizOptions& options) {
    // For the numeral quiz nothing runs, and a Test1 table left over stays as it is.
    if (kind == QuizKind::Numeral) {
        return {};
    }
    QuizStatements statements{{"DROP TABLE IF EXISTS Test1", {}}, {createTest1(kind), {}}};
    append(statements, questionsOf(kind, options));
    // A null answer is an empty one: neither can be judged.
    statements.push_back({"DELETE FROM Test1 WHERE Answer = '' OR Answer IS NULL", {}});
    return statements;
}

QuizStatements reviewSetStatements(const memory::ReviewPlan& plan) {
    QuizStatements statements{{"DROP TABLE IF EXISTS Test1", {}},
                              {createTest1(QuizKind::General), {}}};
    // Every review row uses the general layout and keeps the word's stored class as its label.
    for (const memory::ReviewItem& item : plan.items) {
        const store::DueWord& word = item.word;
        // Only RussianToEnglish is asked from the Russian word; every other direction asks from
        // English and expects Russian.
        const bool fromRussian = word.memory.direction == store::Direction::RussianToEnglish;
        statements.push_back(
            {"INSERT INTO Test1 (Question, Answer, WordType, Word_ID, Direction) "
             "VALUES (?1, ?2, ?3, ?4, ?5)",
             {fromRussian ? word.russian : word.english, fromRussian ? word.english : word.russian,
              word.wordType, std::to_string(word.memory.wordId),
              std::to_string(static_cast<int>(word.memory.direction))}});
    }
    return statements;
}

void buildQuestionSet(store::Database& database, QuizKind kind, const QuizOptions& options) {
    runStatements(database, questionSetStatements(kind, options));
}

std::int64_t countQuestions(const store::Database& database) {
    // Count(Question) counts only rows with a question; no rows, or no result, gives 0.
    return database.queryInteger("SELECT Count(Question) FROM Test1").value_or(0);
}

std::vector<std::vector<std::string>> questionRows(const store::Database& database) {
    std::vector<std::vector<std::string>> rows;
    store::Statement query = database.prepare("SELECT * FROM Test1 ORDER BY rowid");
    while (query.step()) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int column = 0; column < query.columnCount(); ++column) {
            const std::string name = query.columnName(column);
            // The word key and the direction are left out, so a general row reads Question,
            // Answer, WordType, and a preposition row adds Mul after Decl.
            if (name != "Word_ID" && name != "Direction") {
                row.push_back(query.text(column));
            }
        }
    }
    return rows;
}

// Every drop has IF EXISTS, so this runs whether or not a quiz made these tables.
void dropQuizTables(store::Database& database) {
    database.execute("DROP TABLE IF EXISTS Test1; DROP TABLE IF EXISTS Guess; "
                     "DROP TABLE IF EXISTS ProGuess; DROP TABLE IF EXISTS Pronoun");
}

} // namespace lexibor::quiz

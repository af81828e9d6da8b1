// Bringing words in from other programs' files, against the bare engine doing the same work:
//   kvtml import   importing a 100,000-entry KDE vocabulary document (nouns with their
//                  declension, verbs with two tenses, compared adjectives and plain words, filed
//                  under word types) into a new list and saving it, against the bare engine
//                  opening the same list and inserting the same rows, already in memory, in one
//                  transaction (goal: at most 2 times the bare time; the import's own goal is 3 s).
// Each pair runs as two benchmarks, "<name>/ours" and "<name>/bare"; the ratios follow at the end.

#include "exchange/kvtml.h"
#include "exchange/word_import.h"
#include "store/connection_setup.h"
#include "store/list_file.h"
#include "store/schema.h"
#include "store/sqlite.h"

#include "comparison.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace lexibor;

constexpr int documentEntries = 100'000;

std::string textElement(const std::string& name, const std::string& value) {
    return "<" + name + "><text>" + value + "</text></" + name + ">";
}

// The Russian translation's inner elements for entry `number`: a quarter each of declined nouns,
// conjugated verbs, compared adjectives and plain words.
std::string russianSide(int number, const std::string& word) {
    switch (number % 4) {
    case 0: {
        std::string forms;
        for (const char* grammaticalCase :
             {"genitive", "dative", "accusative", "ablative", "locative"}) {
            forms += textElement(grammaticalCase, word + "а");
        }
        return "<declension><singular>" + forms + "</singular><plural>" + forms +
               textElement("nominative", word + "ы") + "</plural></declension>";
    }
    case 1: {
        std::string present;
        std::string past;
        for (const char* person : {"firstperson", "secondperson", "thirdpersonmale"}) {
            present += textElement(person, word + "ю");
        }
        for (const char* person :
             {"thirdpersonmale", "thirdpersonfemale", "thirdpersonneutralcommon"}) {
            past += textElement(person, word + "л");
        }
        return "<conjugation><tense>Present</tense><singular>" + present + "</singular><plural>" +
               present + "</plural></conjugation><conjugation><tense>Past</tense><singular>" +
               past + "</singular><plural>" + textElement("thirdpersonmale", word + "ли") +
               "</plural></conjugation>";
    }
    case 2:
        return "<comparison>" + textElement("comparative", word + "ее") +
               textElement("superlative", word + "ейший") + "</comparison>";
    default:
        return {};
    }
}

void writeDocument(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
           "<information><generator>Parley 1.1.4</generator><title>Big</title></information>\n"
           "<identifiers><identifier id=\"0\"><name>English</name><locale>en</locale>"
           "</identifier><identifier id=\"1\"><name>Russian</name><locale>ru</locale>"
           "</identifier></identifiers>\n<entries>\n";
    for (int number = 0; number < documentEntries; ++number) {
        const std::string word = "слово" + std::to_string(number);
        out << "<entry id=\"" << number << "\"><translation id=\"0\"><text>word " << number
            << "</text></translation><translation id=\"1\"><text>" << word << "</text>"
            << russianSide(number, word) << "</translation></entry>\n";
    }
    out << "</entries>\n<wordtypes>\n";
    const char* types[] = {"noun/female", "verb", "adjective", "adverb"};
    for (int type = 0; type < 4; ++type) {
        out << "<container><name>Type " << type << "</name><specialwordtype>" << types[type]
            << "</specialwordtype>";
        for (int number = type; number < documentEntries; number += 4) {
            out << "<entry id=\"" << number << "\"><translation id=\"1\"/></entry>";
        }
        out << "</container>\n";
    }
    out << "</wordtypes>\n</kvtml>\n";
}

std::vector<exchange::SourceWord> readDocument(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return exchange::readKvtml(in);
}

// The fixtures, made once in a temporary folder that is removed at exit: the document, an empty
// list to copy before each run, and the rows the document holds, for the bare side.
struct Fixtures {
    Fixtures() {
        std::string pattern = (fs::temp_directory_path() / "lexibor-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        writeDocument(document());
        store::buildNewList(emptyList());
        rows = readDocument(document());
    }
    Fixtures(const Fixtures&) = delete;
    Fixtures& operator=(const Fixtures&) = delete;
    ~Fixtures() { fs::remove_all(folder); }

    fs::path document() const { return folder / "big.kvtml"; }
    fs::path emptyList() const { return folder / "empty.mdb"; }
    fs::path target() const { return folder / "target.mdb"; }

    // A fresh copy of the empty list to import into, made outside the timing.
    void freshTarget(benchmark::State& state) const {
        state.PauseTiming();
        fs::copy_file(emptyList(), target(), fs::copy_options::overwrite_existing);
        state.ResumeTiming();
    }

    fs::path folder;
    std::vector<exchange::SourceWord> rows;
};

const Fixtures& fixtures() {
    static const Fixtures made;
    return made;
}

void importOurs(benchmark::State& state) {
    const Fixtures& made = fixtures();
    for (auto _ : state) {
        made.freshTarget(state);
        store::OpenList list(made.target());
        const auto words = readDocument(made.document());
        benchmark::DoNotOptimize(exchange::addWords(list.database(), words));
        list.save();
    }
}

void bindValue(store::Statement& statement, int index, const store::FieldValue& value) {
    std::visit(
        [&](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
                statement.bindNull(index);
            } else {
                statement.bind(index, held);
            }
        },
        value);
}

// The same rows through the engine alone: one prepared insert per table and column set.
void importBare(benchmark::State& state) {
    const Fixtures& made = fixtures();
    for (auto _ : state) {
        made.freshTarget(state);
        store::Database database(made.target(), store::Database::Mode::ReadWrite, store::kListKey);
        store::registerListFunctions(database.handle()); // the collation the columns declare
        database.execute("BEGIN");
        store::Statement master =
            database.prepare("INSERT INTO Master (Russian, English, WordType) VALUES (?1, ?2, ?3)");
        std::map<std::string, store::Statement> details;
        for (const exchange::SourceWord& row : made.rows) {
            master.bind(1, row.word.russian)
                .bind(2, row.word.english)
                .bind(3, row.word.wordType)
                .run();
            master.reset();
            if (row.word.details.empty()) {
                continue;
            }
            std::string columns = "Word_ID";
            std::string values = "?1";
            for (std::size_t i = 0; i < row.word.details.size(); ++i) {
                columns += ", " + std::string(row.word.details[i].column->name);
                values += ", ?" + std::to_string(i + 2);
            }
            const std::string sql = "INSERT INTO " +
                                    std::string(store::detailTableFor(row.word.wordType)->name) +
                                    " (" + columns + ") VALUES (" + values + ")";
            auto insert = details.find(sql);
            if (insert == details.end()) {
                insert = details.emplace(sql, database.prepare(sql)).first;
            }
            insert->second.bind(1, database.lastInsertId());
            for (std::size_t i = 0; i < row.word.details.size(); ++i) {
                bindValue(insert->second, static_cast<int>(i) + 2, row.word.details[i].value);
            }
            insert->second.run();
            insert->second.reset();
        }
        database.execute("COMMIT");
    }
}

} // namespace

int main(int argc, char** argv) {
    return lexibor::bench::runComparisons(argc, argv,
                                          {{"kvtml import", 2.0, importOurs, importBare}});
}

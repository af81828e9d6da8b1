/*
 * Builds a saved list of numbered nouns, damages one page of its file by turning over a byte,
 * repairs it and checks what survives. Each damage case finds its page in its own way: the root
 * page of an index, or the page a lookup of word 150 reads last in Master or in Noun, found by
 * recording read offsets through the faulty file layer. After the repair the test checks that the
 * file is valid and that the report's counts add up. It also checks that no form outlives its
 * word, that every recovered row is unchanged, that the index is rebuilt over every row and that
 * new keys go on past kWords.
 */
#include "store/list_file.h"
#include "store/schema.h"
#include "support/damaged_pages.h"
#include "support/faulty_files.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexibor::store {
namespace {

namespace fs = std::filesystem;
using lexibor::testing::addWord;
using lexibor::testing::FaultyFiles;
using lexibor::testing::FileCall;
using lexibor::testing::FileFault;
using lexibor::testing::flipByteInPage;
using lexibor::testing::pageSize;
using lexibor::testing::rootPageOf;
using lexibor::testing::TempDir;

// The number of words built; the report's recovered and lost words must add up to it, and the
// first key given after a repair must be one more.
constexpr int kWords = 300;

// A list of numbered nouns, each with its genitive, saved.
void buildNumberedNouns(const fs::path& path) {
    buildNewList(path);
    OpenList list(path);
    for (int i = 1; i <= kWords; ++i) {
        // Word i stores "слово" + i and "word number " + i, so with keys running 1 to kWords each
        // recovered row can be checked against its own Word_ID.
        const auto key = addWord(list.database(), "слово" + std::to_string(i),
                                 "word number " + std::to_string(i), "Noun");
        list.database()
            .prepare("INSERT INTO Noun (Word_ID, GenSing) VALUES (?1, ?2)")
            .bind(1, key)
            .bind(2, "слова" + std::to_string(i))
            .run();
    }
    // Without the save the rows would stay in the list's pending transaction and be dropped on
    // close.
    list.save();
}

// The page a query reads last on a fresh connection: for a lookup by key, the page that
// holds the row.
std::int64_t pageReadLastBy(const fs::path& path, std::string_view query) {
    // Must come before the connection below is opened, since only connections opened after install
    // go through the faulty layer.
    FaultyFiles::install();
    const std::int64_t size = pageSize(path);
    const Database database(path, Database::Mode::ReadWrite, kListKey);
    // nth 0 never fails a call; it only counts reads on files whose path contains the list's name
    // and records their offsets.
    FaultyFiles::arm(FileFault{FileCall::Read, path.filename().string(), 0});
    database.prepare(query).step();
    // step() stops at the first matching row, so the last read is of the page that holds it; for
    // example, with 4096-byte pages an offset of 40960 gives page 11.
    const long long offset = FaultyFiles::offsets().back();
    FaultyFiles::disarm();
    // Pages are numbered from 1.
    return offset / size + 1;
}

// A query that gives no row reads as -1, which never equals a real count.
std::int64_t countOf(OpenList& list, std::string_view query) {
    return list.database().queryInteger(query).value_or(-1);
}

// page finds the page to damage; wordsLost and formsLost say whether the repair is expected to
// lose Master rows and Noun rows.
struct DamageCase {
    const char* name;
    std::int64_t (*page)(const fs::path&);
    bool wordsLost;
    bool formsLost;
};

// Damage to an index loses no row, since the index is built anew from the tables; a page of words
// loses words and, with them, their forms; a page of Noun loses forms only.
const DamageCase damageCases[] = {
    {"an index page", [](const fs::path& p) { return rootPageOf(p, "MasterByEnglish"); }, false,
     false},
    {"a page of words",
     [](const fs::path& p) {
         return pageReadLastBy(p, "SELECT * FROM Master NOT INDEXED WHERE Word_ID = 150");
     },
     true, true},
    {"a page of a detail table",
     [](const fs::path& p) {
         return pageReadLastBy(p, "SELECT * FROM Noun NOT INDEXED WHERE Word_ID = 150");
     },
     false, true},
};

TEST(Repair, MendsADamagedPageKeepingEveryRowThatCanStillBeRead) {
    for (const DamageCase& damage : damageCases) {
        // A fresh folder per case, so no case sees the file an earlier one damaged.
        TempDir dir;
        const fs::path path = dir / "list.mdb";
        buildNumberedNouns(path);
        flipByteInPage(path, damage.page(path));

        RepairReport report;
        ASSERT_NO_THROW(report = repairList(path)) << damage.name;
        EXPECT_EQ(checkListFile(path), FileCheck::Valid) << damage.name;
        OpenList list(path);
        // The report's count must match the rows actually left in Master.
        EXPECT_EQ(report.wordsRecovered, countOf(list, "SELECT COUNT(*) FROM Master"));
        EXPECT_EQ(report.wordsRecovered + report.wordsLost, kWords) << damage.name;
        EXPECT_EQ(report.wordsLost > 0, damage.wordsLost) << damage.name;
        EXPECT_EQ(countOf(list, "SELECT COUNT(*) FROM Noun") < kWords, damage.formsLost)
            << damage.name;
        EXPECT_EQ(countOf(list, "SELECT COUNT(*) FROM Noun WHERE Word_ID NOT IN "
                                "(SELECT Word_ID FROM Master)"),
                  0)
            << damage.name << ": no forms without their word";
        EXPECT_EQ(countOf(list, "SELECT COUNT(*) FROM Master WHERE Russian <> 'слово' || Word_ID "
                                "OR English <> 'word number ' || Word_ID"),
                  0)
            << damage.name << ": every word recovered is the word stored";
        // INDEXED BY forces the scan through the index, and English >= '' matches every non-null
        // English, so the count equals the recovered words only when the index holds every row.
        EXPECT_EQ(countOf(list, "SELECT COUNT(*) FROM Master INDEXED BY MasterByEnglish "
                                "WHERE English >= ''"),
                  report.wordsRecovered)
            << damage.name << ": the indexes are built anew";
        // The engine's integrity check gives a single "ok" row when it finds nothing wrong.
        Statement check = list.database().prepare("PRAGMA integrity_check");
        ASSERT_TRUE(check.step());
        EXPECT_EQ(check.text(0), "ok") << damage.name;
        // Expected to be kWords + 1 in every case, even when the damage took rows away.
        EXPECT_EQ(addWord(list.database(), "новое", "new", "Other"), kWords + 1)
            << damage.name << ": keys go on after the highest ever given";
    }
}

} // namespace
} // namespace lexibor::store

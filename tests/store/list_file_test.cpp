/*
 * Tests how list files are recognised, opened, held, copied, built, compacted and repaired, each
 * against files made in a temporary folder. checkListFile gives a verdict without changing a byte,
 * and CheckedListFile carries that verdict into an OpenList. A held list makes a second open fail
 * as InUse. A file made immutable, or one in an immutable folder, must open read-only with a
 * reason, and those tests skip when immutability cannot be applied. The last test kills a forked
 * process running repairs and checks that the list stays whole.
 */
#include "store/list_file.h"
#include "store/schema.h"
#include "support/held_list.h"
#include "support/immutable.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lexibor::store {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::fileBytes;
using lexibor::testing::Immutable;
using lexibor::testing::TempDir;
using lexibor::testing::whileHeldByAnotherProcess;
using lexibor::testing::writeFile;

// A plain, unencrypted SQLite file with a Settings table that looks right.
void writePlainSqlite(const std::filesystem::path& path) {
    sqlite3* handle = nullptr;
    // Return codes are ignored here. A failure would only make this case a different kind of
    // non-list.
    sqlite3_open(path.c_str(), &handle);
    sqlite3_exec(handle,
                 "CREATE TABLE Settings (Version TEXT, TestNum INTEGER);"
                 "INSERT INTO Settings VALUES ('VeR1AaA', 0);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(handle);
}

// A keyed list whose Settings row is edited (or whose table is dropped) after the build.
void writeListWithSettings(const std::filesystem::path& path, std::string_view statement) {
    buildNewList(path);
    // Reopens with the list key to edit the built file directly, outside the store's own checks.
    Database database(path, Database::Mode::ReadWrite, kListKey);
    database.execute(statement);
}

struct ValidityCase {
    const char* name;
    void (*make)(const std::filesystem::path&);
    FileCheck expected;
    // Repairable cases must come out Valid. Other NotAList cases must make repair throw and keep
    // their bytes.
    bool repairable = false; // a list that repair turns back into a valid one
};

// The Version text compares without regard to case but otherwise must be exact. A missing Master,
// or an extra trigger or view, makes a file NotAList, yet repair can rebuild it.
const ValidityCase validityCases[] = {
    {"fresh list", [](const auto& p) { buildNewList(p); }, FileCheck::Valid},
    {"marker in other case",
     [](const auto& p) { writeListWithSettings(p, "UPDATE Settings SET Version = 'ver1aaa'"); },
     FileCheck::Valid},
    {"other version text",
     [](const auto& p) { writeListWithSettings(p, "UPDATE Settings SET Version = 'VeR2AaA'"); },
     FileCheck::NotAList},
    {"no Settings table", [](const auto& p) { writeListWithSettings(p, "DROP TABLE Settings"); },
     FileCheck::NotAList},
    {"no Master table", [](const auto& p) { writeListWithSettings(p, "DROP TABLE Master"); },
     FileCheck::NotAList, true},
    {"a trigger of someone else's",
     [](const auto& p) {
         writeListWithSettings(p, "CREATE TRIGGER Spy AFTER INSERT ON Master BEGIN "
                                  "UPDATE Settings SET TestNum = 99; END");
     },
     FileCheck::NotAList, true},
    {"a view of someone else's",
     [](const auto& p) { writeListWithSettings(p, "CREATE VIEW Words AS SELECT * FROM Master"); },
     FileCheck::NotAList, true},
    {"empty Settings table",
     [](const auto& p) { writeListWithSettings(p, "DELETE FROM Settings"); }, FileCheck::NotAList},
    {"wrong key",
     [](const auto& p) {
         Database database(p, Database::Mode::Create, "another password");
         database.execute("CREATE TABLE Settings (Version TEXT); INSERT INTO Settings "
                          "VALUES ('VeR1AaA')");
     },
     FileCheck::NotAList},
    {"empty file", [](const auto& p) { writeFile(p, ""); }, FileCheck::NotAList},
    {"random bytes",
     [](const auto& p) {
         std::string bytes;
         for (int i = 0; i < 8192; ++i) {
             bytes += static_cast<char>((i * 7919 + 13) % 251);
         }
         writeFile(p, bytes);
     },
     FileCheck::NotAList},
    {"plain SQLite file", writePlainSqlite, FileCheck::NotAList},
    {"text file", [](const auto& p) { writeFile(p, "Russian,English\nкот,cat\n"); },
     FileCheck::NotAList},
};

TEST(ListFile, ChecksWhetherAFileIsAListAndNeverChangesIt) {
    for (const ValidityCase& testCase : validityCases) {
        TempDir dir;
        const auto path = dir / "candidate.mdb";
        testCase.make(path);
        // The bytes are taken before any check, so a write by the check, the opens or a failed
        // repair would show.
        const std::string before = fileBytes(path);
        EXPECT_EQ(checkListFile(path), testCase.expected) << testCase.name;
        EXPECT_EQ(fileBytes(path), before) << testCase.name;
        if (testCase.expected == FileCheck::NotAList) {
            EXPECT_THROW(OpenList{path}, StoreError) << testCase.name;
            // Both routes must refuse: by path and through a CheckedListFile.
            EXPECT_THROW(OpenList{CheckedListFile{path}}, StoreError) << testCase.name;
            EXPECT_EQ(fileBytes(path), before) << testCase.name;
        }
        if (testCase.repairable) {
            repairList(path);
            EXPECT_EQ(checkListFile(path), FileCheck::Valid) << testCase.name;
        } else if (testCase.expected == FileCheck::NotAList) {
            EXPECT_THROW(repairList(path), StoreError) << testCase.name;
            EXPECT_EQ(fileBytes(path), before) << testCase.name;
        }
    }
    TempDir dir;
    EXPECT_EQ(checkListFile(dir / "missing.mdb"), FileCheck::NotAList);
    // Checking a missing path must not create it.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.mdb"));
}

TEST(ListFile, AListOpenInAnotherProcessIsInUse) {
    TempDir dir;
    const auto path = dir / "held.mdb";
    buildNewList(path);
    whileHeldByAnotherProcess(path, [&] {
        EXPECT_EQ(checkListFile(path), FileCheck::InUse);
        // The unary plus turns the captureless lambdas into function pointers, so both fit one
        // initializer list.
        for (auto open :
             {+[](const std::filesystem::path& p) { OpenList second(p); },
              +[](const std::filesystem::path& p) { OpenList second{CheckedListFile(p)}; }}) {
            try {
                open(path);
                ADD_FAILURE() << "a held list opened twice";
            } catch (const StoreError& error) {
                // classifyOpenError maps the thrown error back to the same InUse verdict the check
                // gave.
                EXPECT_EQ(classifyOpenError(error), FileCheck::InUse);
            }
        }
    });
    CheckedListFile checked(path);
    ASSERT_EQ(checked.verdict(), FileCheck::Valid);
    // The check is moved into the OpenList, and the list opened this way is held, as the last line
    // checks.
    OpenList opened(std::move(checked));
    addWord(opened.database(), "кот", "cat", "Noun");
    opened.save();
    EXPECT_THROW(OpenList{path}, StoreError) << "the list opened from its check is held";
}

std::int64_t wordCount(OpenList& list) {
    // Gives -1 when the count query yields no value.
    return list.database().queryInteger("SELECT COUNT(*) FROM Master").value_or(-1);
}

TEST(ListFile, AListThatCannotBeWrittenOpensForReadingOnlyAndSaysWhy) {
    TempDir dir;
    const auto path = dir / "list.mdb";
    buildNewList(path);
    {
        OpenList list(path);
        addWord(list.database(), "кот", "cat", "Noun");
        list.save();
    }
    struct Case {
        std::filesystem::path locked;
        const char* reason;
    };
    for (const Case& testCase :
         {Case{path, "the file is read-only"}, Case{dir.path(), "is read-only"}}) {
        // Scoped to one case. The open after the loop expects the file to be writable again.
        const Immutable locked(testCase.locked);
        // Making a file immutable may need privileges. Without them the test is skipped rather
        // than failed.
        if (!locked.applied()) {
            GTEST_SKIP() << "no right to make files immutable here";
        }
        EXPECT_EQ(checkListFile(path), FileCheck::Valid) << testCase.reason;
        OpenList list(path);
        EXPECT_FALSE(list.writable());
        EXPECT_THAT(list.readOnlyReason(), ::testing::HasSubstr(testCase.reason));
        EXPECT_EQ(wordCount(list), 1) << "the words can still be read";
        // Edits are refused at once, not only at save.
        EXPECT_THROW(addWord(list.database(), "пёс", "dog", "Noun"), StoreError);
        EXPECT_THROW(list.save(), StoreError);
    }
    OpenList list(path);
    EXPECT_TRUE(list.writable());
    EXPECT_EQ(wordCount(list), 1);
}

TEST(ListFile, AFolderThatTurnsReadOnlyWhileTheListIsOpenDoesNotStopASave) {
    TempDir dir;
    const auto path = dir / "list.mdb";
    buildNewList(path);
    {
        OpenList list(path);
        // The folder turns immutable only after the list is open, and both saves must still
        // succeed, so a save must not need a new file in the folder.
        const Immutable locked(dir.path());
        if (!locked.applied()) {
            GTEST_SKIP() << "no right to make files immutable here";
        }
        addWord(list.database(), "кот", "cat", "Noun");
        list.save();
        addWord(list.database(), "пёс", "dog", "Noun");
        list.save();
    }
    OpenList list(path);
    EXPECT_EQ(wordCount(list), 2);
}

TEST(ListFile, ACopyCarriesThePendingChangesAndLeavesThemPending) {
    TempDir dir;
    const auto path = dir / "list.mdb";
    const auto copy = dir / "copy.mdb";
    buildNewList(path);
    // copy.mdb already exists, so copyTo must replace it.
    buildNewList(copy); // replaced by the copy
    {
        OpenList list(path);
        addWord(list.database(), "кот", "cat", "Noun");
        list.save();
        addWord(list.database(), "пёс", "dog", "Noun");
        std::vector<std::pair<int, int>> steps;
        // Progress comes as (done, total), and the last report must be complete.
        list.copyTo(copy, [&](int done, int total) { steps.emplace_back(done, total); });
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back().first, steps.back().second);
        // The copy includes the unsaved пёс, and the source stays in its transaction with both
        // words.
        EXPECT_TRUE(list.database().inTransaction());
        EXPECT_EQ(wordCount(list), 2);
    } // closed without saving
    // Each make_unique gives a temporary that closes its list at the end of the statement. The
    // unsaved source has only кот; the copy has both.
    EXPECT_EQ(wordCount(*std::make_unique<OpenList>(path)), 1);
    EXPECT_EQ(wordCount(*std::make_unique<OpenList>(copy)), 2);

    const Immutable locked(path);
    if (!locked.applied()) {
        GTEST_SKIP() << "no right to make files immutable here";
    }
    OpenList readOnly(path);
    ASSERT_FALSE(readOnly.writable());
    // A read-only list can still be copied, and the copy opens writable.
    readOnly.copyTo(dir / "kept.mdb");
    OpenList kept(dir / "kept.mdb");
    EXPECT_TRUE(kept.writable());
    EXPECT_EQ(wordCount(kept), 1);
}

TEST(ListFile, BuildReportsThirtyThreeStepsOfThirtyFourAndReplacesOnlyWhenDone) {
    TempDir dir;
    const auto path = dir / "new.mdb";
    // An existing file at the path is overwritten by the build.
    writeFile(path, "an old file that the learner agreed to overwrite");
    int last = -1;
    int maximum = 0;
    // Progress must never go back. It stops at 33 while the maximum reported is 34.
    buildNewList(path, [&](int value, int max) {
        EXPECT_GE(value, last);
        last = value;
        maximum = max;
    });
    EXPECT_EQ(last, 33);
    EXPECT_EQ(maximum, 34);
    EXPECT_EQ(checkListFile(path), FileCheck::Valid);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no work file is left beside the list";
}

TEST(ListFile, CompactionAndRepairKeepEveryWordAndTheKeyCounter) {
    TempDir dir;
    const auto path = dir / "list.mdb";
    buildNewList(path);
    {
        OpenList list(path);
        addWord(list.database(), "кот", "cat", "Noun");
        // addWord returns the new Word_ID, 2 here, which is then deleted.
        const auto last = addWord(list.database(), "пёс", "dog", "Noun");
        list.database().prepare("DELETE FROM Master WHERE Word_ID = ?1").bind(1, last).run();
        list.database().execute("CREATE TABLE Guess (Choice TEXT)");
        list.save();
    }
    const auto copy = dir / "copy.mdb";
    compactList(path, copy);
    repairList(CheckedListFile(path));
    for (const auto& file : {copy, path}) {
        OpenList list(file);
        EXPECT_EQ(list.database().queryInteger("SELECT COUNT(*) FROM Master"), 1);
        // The next id is 3, not 2: after compaction or repair the deleted word's id is not reused,
        // so the key counter survived.
        EXPECT_EQ(addWord(list.database(), "лес", "forest", "Noun"), 3) << file;
        EXPECT_EQ(list.database().queryInteger("PRAGMA application_id"), kApplicationId);
    }
}

TEST(ListFile, ARepairKilledAtAnyPointLeavesAWholeList) {
    TempDir dir;
    const auto path = dir / "list.mdb";
    buildNewList(path);
    {
        OpenList list(path);
        for (int i = 0; i < 300; ++i) {
            addWord(list.database(), "слово" + std::to_string(i), "word", "Other");
        }
        list.save();
    }
    // Kill delays from 0 to 150 ms land at different points of repairs running back to back.
    for (const int delayMs : {0, 2, 5, 12, 30, 70, 150}) {
        const pid_t child = fork();
        if (child == 0) {
            // The child repairs in an endless loop until it is killed, so the kill can fall
            // anywhere inside a repair.
            for (;;) {
                repairList(path);
            }
        }
        usleep(static_cast<useconds_t>(delayMs) * 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // After each kill the list must check Valid and keep all 300 words.
        ASSERT_EQ(checkListFile(path), FileCheck::Valid) << "killed after " << delayMs << " ms";
        OpenList list(path);
        EXPECT_EQ(list.database().queryInteger("SELECT COUNT(*) FROM Master"), 300);
    }
}

} // namespace
} // namespace lexibor::store

/*
 * Drives the list store through failing and interrupted file calls using the FaultyFiles layer.
 * Once installed, that layer counts calls of one kind and can fail the nth one or end the process
 * there. The first group arms one fault around a save, merge, compaction, repair, read or open. It
 * checks that an error comes out, that the list keeps working and that no extra file is left in
 * the folder. The second group forks a child per trial: one run counts a task's write or sync
 * calls, further runs end the child at chosen calls, and the parent checks that the list holds its
 * words from before or after the task.
 */
#include "store/backups.h"
#include "store/list_file.h"
#include "support/faulty_files.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace lexibor::store {
namespace {

namespace fs = std::filesystem;
using lexibor::testing::addWord;
using lexibor::testing::FaultyFiles;
using lexibor::testing::FileCall;
using lexibor::testing::FileFault;
using lexibor::testing::TempDir;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Words = std::vector<std::string>;

// Builds a list and saves the given words in order, each with no English and class Other.
void buildWithWords(const fs::path& path, const Words& words) {
    buildNewList(path);
    OpenList list(path);
    for (const std::string& word : words) {
        addWord(list.database(), word, "", "Other");
    }
    list.save();
}

Words wordsOf(Database& database) {
    Words words;
    // Word_ID order is the order of the addWord calls, so results compare against the order the
    // words were added.
    Statement rows = database.prepare("SELECT Russian FROM Master ORDER BY Word_ID");
    while (rows.step()) {
        words.push_back(rows.text(0));
    }
    return words;
}

// The words of a list as a fresh open finds them, after checking that it is whole.
Words wordsOnDisk(const fs::path& path) {
    OpenList list(path);
    Statement check = list.database().prepare("PRAGMA integrity_check");
    // A failed check is reported, but the words are still returned for the caller's own
    // comparison.
    EXPECT_TRUE(check.step() && check.text(0) == "ok") << path;
    return wordsOf(list.database());
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    // Only file names are collected, so a leftover journal or work file shows up as an extra
    // entry.
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// ---- Failing calls: a clear error, nothing lost, the list still usable ----

struct SaveFault {
    const char* name;
    FileFault fault;
};

// Each fault names a kind of call and which such call fails. The full-disk case fails the first
// write with SQLITE_FULL.
const SaveFault saveFaults[] = {
    {"the first write", {FileCall::Write, "", 1}},
    {"a later write", {FileCall::Write, "", 3}},
    {"the journal's sync", {FileCall::Sync, "", 1}},
    {"the list's sync", {FileCall::Sync, "", 2}},
    {"a full disk", {FileCall::Write, "", 1, FileFault::Action::Fail, SQLITE_FULL, true}},
};

TEST(FailingFiles, AFailedSaveSaysWhyKeepsTheListUsableAndLosesNothingSaved) {
    // disarm after each case keeps the later cases, and the final save, free of the fault.
    FaultyFiles::install();
    for (const SaveFault& testCase : saveFaults) {
        TempDir dir;
        const fs::path path = dir / "list.mdb";
        buildWithWords(path, {"кот"});
        // Tracks what must be on disk at the end: пёс only if the error says the changes were
        // kept, then лиса.
        Words expected = {"кот"};
        {
            OpenList list(path);
            addWord(list.database(), "пёс", "", "Other");
            FaultyFiles::arm(testCase.fault);
            try {
                list.save();
                ADD_FAILURE() << testCase.name << ": the save did not fail";
            } catch (const SaveError& error) {
                EXPECT_STRNE(error.what(), "") << testCase.name;
                FaultyFiles::disarm();
                // After the failure the connection is still in a transaction, so later edits stay
                // pending rather than being written straight away.
                ASSERT_TRUE(list.database().inTransaction()) << testCase.name;
                // changesKept says whether пёс survived. When it is false, the pending add was
                // undone and only кот is seen.
                const Words pending = error.changesKept() ? Words{"кот", "пёс"} : Words{"кот"};
                EXPECT_EQ(wordsOf(list.database()), pending) << testCase.name;
                if (error.changesKept()) {
                    expected.push_back("пёс");
                }
            }
            // Disarms again for the path where the save did not fail as expected.
            FaultyFiles::disarm();
            addWord(list.database(), "лиса", "", "Other");
            // A later save on the same OpenList must succeed, taking лиса and any pending change
            // that survived.
            list.save();
            expected.push_back("лиса");
        }
        EXPECT_EQ(wordsOnDisk(path), expected) << testCase.name;
        // Only the list may remain, so no journal is left behind after the failure.
        EXPECT_THAT(namesIn(dir.path()), ElementsAre("list.mdb")) << testCase.name;
    }
}

TEST(FailingFiles, AFullDiskUndoesThePendingChangesWhichTheListSaysAndPendsAgain) {
    FaultyFiles::install();
    TempDir dir;
    const fs::path path = dir / "list.mdb";
    buildWithWords(path, {"кот"});
    OpenList list(path);
    addWord(list.database(), "пёс", "", "Other");
    // Nothing has been undone yet, so restartIfUndone reports false.
    EXPECT_FALSE(list.restartIfUndone());
    FaultyFiles::arm({FileCall::Write, "", 1, FileFault::Action::Fail, SQLITE_FULL, true});
    // The first pages changed go to the journal at once; a new page only when one fills.
    bool refused = false;
    // Stops at the first refused add. The bound of 200 keeps the loop finite if the fault is never
    // reached.
    for (int i = 0; i < 200 && !refused; ++i) {
        try {
            addWord(list.database(), "лиса" + std::to_string(i), "fox", "Other");
        } catch (const StoreError&) {
            refused = true;
        }
    }
    FaultyFiles::disarm();
    ASSERT_TRUE(refused);
    EXPECT_TRUE(list.restartIfUndone());
    EXPECT_EQ(wordsOf(list.database()), Words{"кот"});
    addWord(list.database(), "ёж", "", "Other");
    EXPECT_TRUE(list.database().inTransaction()) << "later changes are pending again";
}

TEST(FailingFiles, FailedWritesOfMergeCopyAndRepairChangeNoListAndLeaveNoFiles) {
    FaultyFiles::install();
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> run;
    };
    // Each case runs in a folder holding list.mdb (кот, пёс) and other.mdb (лес, дом). Afterwards
    // list.mdb must hold exactly those two words, and no third file may exist.
    const Case cases[] = {
        {"merge",
         [](const fs::path& dir) {
             OpenList list(dir / "list.mdb");
             // The fourth write to list.mdb fails partway through the merge.
             FaultyFiles::arm({FileCall::Write, "list.mdb", 4});
             EXPECT_THROW(list.merge(dir / "other.mdb"), StoreError);
             FaultyFiles::disarm();
             addWord(list.database(), "лиса", "", "Other");
             list.save();
             // After the failed merge the list still saves. лиса is then deleted and saved again
             // so the final check sees the first two words.
             list.database().execute("DELETE FROM Master WHERE Russian = 'лиса'");
             list.save();
         }},
        {"save as",
         [](const fs::path& dir) {
             FaultyFiles::arm({FileCall::Write, "copy.mdb", 4});
             EXPECT_THROW(compactList(dir / "list.mdb", dir / "copy.mdb"), StoreError);
         }},
        {"repair",
         [](const fs::path& dir) {
             // The fourth write to the repair's work file fails. The list must come through
             // unchanged, and the work file must be gone.
             FaultyFiles::arm({FileCall::Write, "lexibor-work", 4});
             EXPECT_THROW(repairList(dir / "list.mdb"), StoreError);
         }},
        {"a read while the list is open",
         [](const fs::path& dir) {
             OpenList list(dir / "list.mdb");
             FaultyFiles::arm({FileCall::Read, "list.mdb", 1});
             list.database().execute("PRAGMA cache_size = 0"); // every read goes to the file
             EXPECT_THROW(wordsOf(list.database()), StoreError);
             FaultyFiles::disarm();
             // Once disarmed, the same connection reads both words, so the failed read left no
             // damage.
             EXPECT_EQ(wordsOf(list.database()), Words({"кот", "пёс"}));
         }},
        {"a refused lock at open",
         [](const fs::path& dir) {
             FaultyFiles::arm({FileCall::Lock, "list.mdb", 1});
             // A refused lock makes the open throw instead of opening unlocked.
             EXPECT_THROW(OpenList{dir / "list.mdb"}, StoreError);
         }},
    };
    for (const Case& testCase : cases) {
        TempDir dir;
        buildWithWords(dir / "list.mdb", {"кот", "пёс"});
        buildWithWords(dir / "other.mdb", {"лес", "дом"});
        testCase.run(dir.path());
        // Disarms in case run returned with a fault still armed, before the checks below open the
        // list.
        FaultyFiles::disarm();
        EXPECT_EQ(wordsOnDisk(dir / "list.mdb"), Words({"кот", "пёс"})) << testCase.name;
        EXPECT_THAT(namesIn(dir.path()), ElementsAre("list.mdb", "other.mdb")) << testCase.name;
    }
}

// ---- Kill trials: a process ended at a chosen point leaves each list as it was or as it
// was meant to become, and the next open leaves no stray file ----

// Runs `work` in a child process; `prepare` runs there first, outside the counting.
// With nth 0 the child only counts the calls and reports how many there were.
int runChild(const FileFault& fault, const std::function<void()>& prepare,
             const std::function<void()>& work) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    // Only the child installs the fault layer, so the parent's own file calls are never counted or
    // failed.
    if (child == 0) {
        FaultyFiles::install();
        prepare();
        FaultyFiles::arm(fault);
        work();
        // Reached only if the armed fault did not end the process.
        const int counted = FaultyFiles::counted();
        (void)!write(channel[1], &counted, sizeof counted);
        // _exit skips atexit handlers and static destructors, including the list held in opened.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    int counted = -1;
    // A child ended by the fault, by a signal or by a nonzero exit sends nothing, so -1 is
    // returned.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        (void)!read(channel[0], &counted, sizeof counted);
    }
    close(channel[0]);
    close(channel[1]);
    return counted;
}

// Kill points spread over 1 … count, first and last included.
std::vector<int> killPoints(int count) {
    // For count 30 the step is 2, giving 1, 3, … 29, and then 30 is appended. For count 5 the step
    // is 1, so every call is a point.
    std::vector<int> points;
    const int step = std::max(1, count / 12);
    for (int point = 1; point <= count; point += step) {
        points.push_back(point);
    }
    if (count > 0 && points.back() != count) {
        points.push_back(count);
    }
    return points;
}

struct KillPath {
    const char* name;
    std::function<void(const fs::path&)> prepare; // in the child, before the counting
    std::function<void(const fs::path&)> work;
    // The list that must be whole afterwards, as it was before or after the work.
    const char* list;
    Words before;
    Words after;
};

// Global so the separate prepare and work lambdas in the child share one list. The parent never
// sets it.
std::optional<OpenList> opened; // the child's open list, kept from prepare to work

// For save as the file checked is other.mdb, which the copy replaces. For repair, the words before
// and after are the same.
const KillPath killPaths[] = {
    {"save",
     [](const fs::path& dir) {
         opened.emplace(dir / "list.mdb");
         addWord(opened->database(), "лиса", "", "Other");
     },
     [](const fs::path&) { opened->save(); },
     "list.mdb",
     {"кот", "пёс"},
     {"кот", "пёс", "лиса"}},
    {"merge",
     [](const fs::path& dir) { opened.emplace(dir / "list.mdb"); },
     [](const fs::path& dir) { opened->merge(dir / "other.mdb"); },
     "list.mdb",
     {"кот", "пёс"},
     {"кот", "пёс", "лес", "дом"}},
    {"save as over another list",
     [](const fs::path&) {},
     [](const fs::path& dir) { compactList(dir / "list.mdb", dir / "other.mdb"); },
     "other.mdb",
     {"лес", "дом"},
     {"кот", "пёс"}},
    {"repair",
     [](const fs::path&) {},
     [](const fs::path& dir) { repairList(dir / "list.mdb"); },
     "list.mdb",
     {"кот", "пёс"},
     {"кот", "пёс"}},
};

// A fresh copy of the two lists every trial starts from.
void copyFixture(const fs::path& from, const fs::path& to) {
    for (const char* name : {"list.mdb", "other.mdb"}) {
        // copy_file with default options throws when the target exists, so each trial needs an
        // empty folder.
        fs::copy_file(from / name, to / name);
    }
}

TEST(KillTrials, AListKilledAtAnyWriteOrSyncIsAsItWasOrAsItWasMeantToBe) {
    TempDir fixture;
    buildWithWords(fixture / "list.mdb", {"кот", "пёс"});
    buildWithWords(fixture / "other.mdb", {"лес", "дом"});
    for (const KillPath& path : killPaths) {
        // Write calls and sync calls are counted and tried separately.
        for (const FileCall call : {FileCall::Write, FileCall::Sync}) {
            TempDir dir;
            copyFixture(fixture.path(), dir.path());
            // With nth 0 the first run only counts calls, which gives the range of kill points.
            const int count = runChild(
                {call, "", 0}, [&] { path.prepare(dir.path()); }, [&] { path.work(dir.path()); });
            ASSERT_GT(count, 0) << path.name;
            for (const int point : killPoints(count)) {
                TempDir trial;
                copyFixture(fixture.path(), trial.path());
                // Action::Exit ends the child at the chosen call, so runChild must return -1. A
                // child that exits with 0 means the point was never reached.
                EXPECT_EQ(runChild(
                              {call, "", point, FileFault::Action::Exit},
                              [&] { path.prepare(trial.path()); },
                              [&] { path.work(trial.path()); }),
                          -1)
                    << path.name << " was not ended at call " << point;
                // Opens and integrity-checks the file the task changed. A half-written state
                // matches neither word list.
                const Words words = wordsOnDisk(trial / path.list);
                EXPECT_TRUE(words == path.before || words == path.after)
                    << path.name << ", ended at call " << point << " of " << count;
                wordsOnDisk(trial / "list.mdb"); // the next open clears what was left
                EXPECT_THAT(namesIn(trial.path()), ElementsAre("list.mdb", "other.mdb"))
                    << path.name << ", ended at call " << point;
            }
        }
    }
}

} // namespace
} // namespace lexibor::store

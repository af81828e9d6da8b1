/*
 * Exercises list backups on real files. A list opened with a backup plan is copied before the
 * first save of each session. listBackups returns the kept copies newest first, with their word
 * counts and times. A copy that cannot be made is reported once through takeBackupProblem while
 * the save still goes through. backUpList reports progress per block to a callback; the last test
 * uses it both to count the blocks and to stop a forked copy part way.
 */
#include "store/backups.h"
#include "store/list_file.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace lexibor::store {
namespace {

namespace fs = std::filesystem;
using lexibor::testing::addWord;
using lexibor::testing::TempDir;
using lexibor::testing::writeFile;

// Reduces backups to their word counts for comparing in order.
std::vector<std::optional<std::int64_t>> wordCounts(const std::vector<Backup>& backups) {
    std::vector<std::optional<std::int64_t>> counts;
    for (const Backup& backup : backups) {
        counts.push_back(backup.words);
    }
    return counts;
}

// Adds one word and saves, so each call is a save that could trigger a backup.
void addAndSave(OpenList& list, const std::string& word) {
    addWord(list.database(), word, "", "Other");
    list.save();
}

// Each of three sessions adds two words. Copies taken before each session's first save hold 0, 2
// and 4 words. With two kept, the empty copy from session 1 is dropped, leaving 4 then 2, while
// the list itself ends with 6.
TEST(Backups, TheFirstSaveOfASessionKeepsTheListAsItWasAndOnlyTheNewestAreKept) {
    TempDir dir;
    const fs::path path = dir / "Verbs.mdb";
    buildNewList(path);
    const BackupPlan plan{dir / "backups", 2};
    for (int session = 1; session <= 3; ++session) {
        OpenList list(path, plan);
        addAndSave(list, "слово" + std::to_string(session) + "а");
        addAndSave(list, "слово" + std::to_string(session) + "б");
        EXPECT_EQ(list.takeBackupProblem(), std::nullopt);
    }
    const std::vector<Backup> backups = listBackups(plan, path);
    EXPECT_THAT(wordCounts(backups), ::testing::ElementsAre(4, 2))
        << "newest first, each as the list was before its session's first save";
    for (const Backup& backup : backups) {
        EXPECT_EQ(backup.file.parent_path(), dir / "backups" / "Verbs");
        EXPECT_THAT(backup.takenAt, ::testing::MatchesRegex(
                                        "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    }
    OpenList list(path);
    EXPECT_EQ(list.database().queryInteger("SELECT COUNT(*) FROM Master"), 6);
}

// A plain file where the backups folder should be makes the copy fail, but the save still stores
// the word.
TEST(Backups, ABackupThatCannotBeMadeIsReportedAndTheSaveGoesOn) {
    TempDir dir;
    const fs::path path = dir / "Verbs.mdb";
    buildNewList(path);
    writeFile(dir / "backups", "a file where the backups folder should be");
    {
        OpenList list(path, BackupPlan{dir / "backups"});
        addAndSave(list, "кот");
        const auto problem = list.takeBackupProblem();
        ASSERT_TRUE(problem.has_value());
        EXPECT_THAT(*problem, ::testing::HasSubstr("backup"));
        EXPECT_EQ(list.takeBackupProblem(), std::nullopt) << "reported once";
    }
    OpenList list(path);
    EXPECT_EQ(list.database().queryInteger("SELECT COUNT(*) FROM Master"), 1);
}

TEST(Backups, ACopyKilledPartWayLeavesNoCopyOrAWholeOneAndNoStrayFile) {
    TempDir dir;
    const fs::path path = dir / "list.mdb";
    buildNewList(path);
    {
        OpenList list(path);
        for (int i = 0; i < 2000; ++i) {
            addWord(list.database(), "слово" + std::to_string(i), "a word of some length", "Other");
        }
        list.save();
    }
    const BackupPlan plan{dir / "backups"};
    const auto now = std::chrono::system_clock::now();
    int blocks = 0;
    // A first copy into a separate folder only learns the block count from the callback's maximum,
    // so the runs below can stop at each block in turn.
    backUpList(path, BackupPlan{dir / "count"}, now, [&](int, int maximum) { blocks = maximum; });
    ASSERT_GT(blocks, 1);
    for (int killedAt = 1; killedAt <= blocks; ++killedAt) {
        // Each child process copies the list and exits with status 9 as soon as progress reaches
        // its block, so the copy never finishes.
        const pid_t child = fork();
        if (child == 0) {
            backUpList(path, plan, now, [killedAt](int value, int) {
                if (value == killedAt) {
                    _exit(9);
                }
            });
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
        // No stopped copy shows up as a backup.
        EXPECT_THAT(wordCounts(listBackups(plan, path)), ::testing::ElementsAre())
            << "killed after block " << killedAt;
    }
    // A full copy afterwards is listed with all 2000 words.
    backUpList(path, plan, now);
    EXPECT_THAT(wordCounts(listBackups(plan, path)), ::testing::ElementsAre(2000));
    // Exactly one entry remains in the list's backup folder: the finished copy.
    EXPECT_EQ(std::distance(fs::directory_iterator(plan.folder / "list"), fs::directory_iterator()),
              1)
        << "the work files of the killed copies are gone";
}

} // namespace
} // namespace lexibor::store

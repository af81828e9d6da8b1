/*
 * Tests work files, written beside a list under the list's name followed by ".lexibor-work-", and
 * lists whose names come near the length limit. One test forks a child that creates a work file
 * and its journal, sends the work file's name back through a pipe and exits without running
 * destructors. Opening a list in the same folder must then remove exactly those two, keeping
 * look-alike files and a work file still held by this process. The other builds a list with a
 * 247-byte name, saves, merges, compacts and repairs it, and checks that one byte more makes the
 * list read-only with a reason while it can still be copied.
 */
#include "store/list_file.h"
#include "store/work_file.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

namespace lexibor::store {
namespace {

namespace fs = std::filesystem;
using lexibor::testing::addWord;
using lexibor::testing::TempDir;
using lexibor::testing::writeFile;
using ::testing::UnorderedElementsAre;

// The names of the entries directly in a folder, not in its subfolders.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A work file (with a journal) that a process killed mid-write left behind.
std::string leftByAKilledProcess(const fs::path& target) {
    // Made before the fork so the child and the parent share the pipe.
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child == 0) {
        WorkFile work(target);
        writeFile(work.path().string() + "-journal", "journal");
        const std::string name = work.path().filename().string();
        (void)!write(channel[1], name.data(), name.size());
        // _exit skips destructors, so the work file and its journal stay behind.
        _exit(9); // no destructor runs
    }
    int status = 0;
    // Waits for the child to end, so its files are left before the parent looks.
    waitpid(child, &status, 0);
    char name[512] = {};
    // read gives -1 on failure, clamped to an empty name below.
    const auto size = read(channel[0], name, sizeof name);
    close(channel[0]);
    close(channel[1]);
    return std::string(name, static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
}

TEST(WorkFile, OpeningAListRemovesWorkFilesKilledProgramsLeftAndNothingElse) {
    TempDir dir;
    const fs::path list = dir / "list.mdb";
    buildNewList(list);
    const std::string stale = leftByAKilledProcess(dir / "other.mdb");
    ASSERT_THAT(stale, ::testing::StartsWith("other.mdb.lexibor-work-"));
    // Names that only resemble a work file or a journal; opening a list must leave each of them
    // alone.
    const std::set<std::string> notOurs = {"notes.txt", "list.mdb.lexibor-backup",
                                           "list.mdb.lexibor-work-abc12!", ".lexibor-work-abcdef",
                                           "list.mdb-journal.txt"};
    for (const std::string& name : notOurs) {
        writeFile(dir / name, "the learner's own file");
    }
    WorkFile live(dir / "being written.mdb"); // still held by a program that is writing it
    // The stale journal is there before the list opens.
    ASSERT_TRUE(namesIn(dir.path()).contains(stale + "-journal"));

    OpenList open(list);
    std::set<std::string> expected = notOurs;
    // Besides these, only the open list's own journal is expected; the stale work file and its
    // journal are gone.
    expected.insert({"list.mdb", "list.mdb-journal", live.path().filename().string()});
    EXPECT_EQ(namesIn(dir.path()), expected);
}

TEST(WorkFile, ListsWithNamesNearTheLimitAreBuiltWrittenMergedAndCopied) {
    TempDir dir;
    // The longest name whose journal still fits: 247 bytes, in two-byte letters and ".mdb".
    std::string name;
    // Adds a two-byte "ж" while it and ".mdb" still fit in 247 bytes, else one "x": sizes run 0,
    // 2, … 242, then "x" gives 243, and ".mdb" makes 247.
    while (name.size() + 4 < 247) {
        name += name.size() + 4 + 2 <= 247 ? "ж" : "x";
    }
    name += ".mdb";
    ASSERT_EQ(name.size(), 247u);
    const fs::path list = dir / name;
    buildNewList(list);
    buildNewList(dir / "other.mdb");
    {
        OpenList other(dir / "other.mdb");
        addWord(other.database(), "кот", "cat", "Noun");
        other.save();
    }
    {
        OpenList open(list);
        ASSERT_TRUE(open.writable()) << open.readOnlyReason();
        addWord(open.database(), "пёс", "dog", "Noun");
        open.save();
        // One word, кот, comes over from the other list.
        EXPECT_EQ(open.merge(dir / "other.mdb"), 1);
    }
    // Compacts the list into itself.
    compactList(list, list);
    repairList(list);
    {
        OpenList open(list);
        EXPECT_EQ(open.database().queryInteger("SELECT COUNT(*) FROM Master"), 2);
        // No work file is left in the folder after these operations.
        EXPECT_THAT(namesIn(dir.path()),
                    UnorderedElementsAre(name, name + "-journal", "other.mdb"));
    }

    // One byte more and the journal no longer fits: the list can be read and copied elsewhere,
    // and says why it cannot be saved.
    const std::string longer = "x" + name;
    fs::rename(list, dir / longer);
    OpenList tooLong(dir / longer);
    EXPECT_FALSE(tooLong.writable());
    EXPECT_THAT(tooLong.readOnlyReason(), ::testing::HasSubstr("name is longer than 247 bytes"));
    // Copying still works on a list that cannot be saved.
    tooLong.copyTo(dir / "short.mdb");
    EXPECT_TRUE(OpenList(dir / "short.mdb").writable());
}

} // namespace
} // namespace lexibor::store

/*
 * Copies a list file into a backup folder of its own and reads the copies back. backUpList makes
 * the folder, clears stale work files, picks an unused name from the local time, copies the bytes
 * into a work file, forces them to disk, moves the work file into place, then deletes the oldest
 * copies beyond the plan's count. listBackups reads the same folder newest first. It turns each
 * name back into a readable time and opens each copy read-only to count its words. Sorting the
 * paths by name is sorting by time because every name starts with the zero-padded stamp.
 */
#include "store/backups.h"

#include "store/connection_setup.h"
#include "store/schema.h"
#include "store/sqlite.h"
#include "store/work_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace lexibor::store {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBackupExtension = ".mdb";
// The stamp's length. readableStamp puts colons at offsets 13 and 16, the dashes between hour,
// minute and second.
constexpr std::size_t kStampLength = 19; // "2026-12-12 23-40-05"

std::string stampOf(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H-%M-%S", &local);
    // The buffer starts zeroed, so the returned text ends where strftime stopped writing.
    return text.data();
}

// "2026-12-12 23-40-05" (or with a number after it) → "2026-12-12 23:40:05".
std::string readableStamp(const std::string& name) {
    std::string stamp = name.substr(0, kStampLength);
    // A name shorter than a stamp comes back unchanged, with no colons put in.
    if (stamp.size() == kStampLength) {
        stamp[13] = ':';
        stamp[16] = ':';
    }
    return stamp;
}

// A name for a copy taken at `stamp` that no copy has yet: the stamp, then a number when
// several copies are taken within one second.
fs::path freshName(const fs::path& folder, const std::string& stamp) {
    fs::path name = folder / (stamp + std::string(kBackupExtension));
    // If "<stamp>.mdb" exists, "<stamp>_2.mdb" is tried, then "_3", and so on until one is free.
    for (int number = 2; fs::exists(name); ++number) {
        name = folder / (stamp + "_" + std::to_string(number) + std::string(kBackupExtension));
    }
    return name;
}

// The backup copies in a folder, oldest first (their names begin with the time they were taken).
std::vector<fs::path> copiesIn(const fs::path& folder) {
    std::vector<fs::path> copies;
    std::error_code error;
    // This overload reports errors instead of throwing, so a missing or unreadable folder yields
    // no copies.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && entry.path().extension() == kBackupExtension) {
            copies.push_back(entry.path());
        }
    }
    // Paths compare by their text, and stamps compare in time order.
    std::sort(copies.begin(), copies.end());
    return copies;
}

[[noreturn]] void failCopy(const fs::path& list, int error) {
    throw StoreError(SQLITE_IOERR, "cannot back up " + list.string() + ": " + std::strerror(error));
}

// Copies the bytes of `from` into `to` and forces them to the disk.
void copyBytes(const fs::path& from, const fs::path& to, const Progress& progress) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        failCopy(from, errno);
    }
    // Opened without O_CREAT, so `to` must exist already, as the work file does.
    const int out = ::open(to.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        failCopy(from, error);
    }
    constexpr std::size_t blockSize = 64 * 1024;
    std::array<char, blockSize> block{};
    std::error_code ignored;
    // Rounded up: a 150 KiB file gives (153600 + 65535) / 65536 = 3 blocks.
    const auto blocks =
        static_cast<int>((fs::file_size(from, ignored) + blockSize - 1) / blockSize);
    int error = 0;
    for (int done = 1;; ++done) {
        const ssize_t read = ::read(in, block.data(), block.size());
        // A read of zero is the end of the file and ends the loop without an error.
        if (read <= 0) {
            error = read < 0 ? errno : 0;
            break;
        }
        if (::write(out, block.data(), static_cast<std::size_t>(read)) != read) {
            // A short write that leaves errno at zero is reported as a full disk.
            error = errno ? errno : ENOSPC;
            break;
        }
        if (progress) {
            progress(done, blocks);
        }
    }
    // Syncs only after a clean copy, so the bytes are on disk before the work file is moved into
    // place.
    if (!error && ::fsync(out) != 0) {
        error = errno;
    }
    ::close(in);
    ::close(out);
    // Both descriptors are closed before the throw.
    if (error) {
        failCopy(from, error);
    }
}

void keepNewest(const fs::path& folder, int keep) {
    std::vector<fs::path> copies = copiesIn(folder);
    // At least one copy is kept, so the one just taken survives. With 7 copies and keep 5, the
    // surplus is 2 and the two oldest go. A negative surplus removes nothing.
    const auto surplus = static_cast<std::ptrdiff_t>(copies.size()) - std::max(keep, 1);
    for (std::ptrdiff_t i = 0; i < surplus; ++i) {
        std::error_code ignored;
        fs::remove(copies[static_cast<std::size_t>(i)], ignored);
    }
}

std::optional<std::int64_t> wordsIn(const fs::path& copy) {
    try {
        // Any StoreError on opening or counting, for example from a damaged copy, yields nullopt,
        // so the copy is still listed.
        const Database database(copy, Database::Mode::ReadOnly, kListKey);
        registerListFunctions(database.handle());
        return database.queryInteger("SELECT COUNT(*) FROM Master");
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

} // namespace

fs::path backupFolderOf(const BackupPlan& plan, const fs::path& list) {
    // stem drops the list's extension, so each list gets a folder named after its bare name.
    return plan.folder / list.stem();
}

fs::path backUpList(const fs::path& list, const BackupPlan& plan,
                    std::chrono::system_clock::time_point now, const Progress& progress) {
    const fs::path folder = backupFolderOf(plan, list);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw StoreError(SQLITE_CANTOPEN, "cannot make the backup folder " + folder.string() +
                                              ": " + error.message());
    }
    removeStaleWorkFiles(folder);
    // The name is chosen before the copy starts, from the time passed in by the caller.
    const fs::path copy = freshName(folder, stampOf(now));
    WorkFile work(copy);
    copyBytes(list, work.path(), progress);
    work.moveInto(copy);
    // Pruning runs after the move, so the new copy is counted among the newest.
    keepNewest(folder, plan.keep);
    return copy;
}

std::vector<Backup> listBackups(const BackupPlan& plan, const fs::path& list) {
    std::vector<fs::path> copies = copiesIn(backupFolderOf(plan, list));
    std::vector<Backup> backups;
    // Walks the oldest-first list backwards to give newest first.
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
        backups.push_back({*copy, readableStamp(copy->filename().string()), wordsIn(*copy)});
    }
    return backups;
}

} // namespace lexibor::store

#pragma once

// Automatic backups: before the first save of a session, a copy of the list as it is on disk
// goes to <backups folder>/<list name>/<date-time>.mdb, and only the newest copies are kept.
// The caller says where the backups folder is; nothing here knows about the desktop.

#include "store/list_file.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lexibor::store {

struct Backup {
    std::filesystem::path file;
    std::string takenAt;               // local time, "2026-12-12 23:40:05"
    std::optional<std::int64_t> words; // nullopt when the copy cannot be read as a list
};

// The folder of one list's backups: the plan's folder, then the list's name.
std::filesystem::path backupFolderOf(const BackupPlan& plan, const std::filesystem::path& list);

// Copies the list file as it is on disk into its backup folder, named after `now`, through a
// work file moved into place, then removes all but the newest `plan.keep` copies. Returns the
// copy. Progress counts the bytes copied, in blocks.
std::filesystem::path backUpList(const std::filesystem::path& list, const BackupPlan& plan,
                                 std::chrono::system_clock::time_point now,
                                 const Progress& progress = {});

// The backups of a list, newest first, each with its word count.
std::vector<Backup> listBackups(const BackupPlan& plan, const std::filesystem::path& list);

} // namespace lexibor::store

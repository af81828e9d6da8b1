#pragma once

// A list file as a whole: checking that a file is a list, building a new one, opening it
// exclusively with a transaction always pending, saving, merging another list into it,
// compacting and repairing. No operation here ever modifies a file that is not a list, and a
// file is only ever replaced by a complete new one moved into place.

#include "store/sqlite.h"
#include "store/undo_steps.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace lexibor::store {

// Reports a long operation's progress: `value` steps done of `maximum`.
using Progress = std::function<void(int value, int maximum)>;

enum class FileCheck { Valid, NotAList, InUse, Unreadable };

// A list written by a newer version of the program, in a format this one would damage.
class NewerListError : public StoreError {
  public:
    NewerListError(const std::filesystem::path& path, std::int64_t version);
};

// The list format of the list (kSchemaVersion and older), in the main file or an attached one.
std::int64_t listFormatVersion(const Database& database, std::string_view schema = "main");

// Throws NewerListError when the list's format is newer than kSchemaVersion.
void requireKnownFormat(const Database& database, std::string_view schema = "main");

struct RepairReport {
    std::int64_t wordsRecovered = 0;
    // Words that some readable part of the damaged list still named but whose row was lost.
    std::int64_t wordsLost = 0;
};

// Whether a file is a list: it opens with the list key, its Settings row carries the version
// marker (in any letter case), it holds every table of a list and nothing that runs on its own
// (triggers, views). A file locked by another program is InUse; one this user may not read is
// Unreadable (readProblem() says why). Reads only.
// A list keeps the connection the check read it through: the engine derives the key from the
// file's salt on a connection's first read, the costliest step of opening a list, so the open
// or merge that follows a check takes that connection over instead of deriving it again.
class CheckedListFile {
  public:
    explicit CheckedListFile(const std::filesystem::path& path);

    FileCheck verdict() const { return verdict_; }
    // A list, or one whose version marker sits on a damaged page: the key opens it and its
    // schema is a list's, so it is no stranger's file, but only repair may read it.
    bool repairable() const { return connection_.has_value(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    friend class OpenList;
    friend RepairReport repairList(CheckedListFile&& checked, const Progress& progress);
    // The checked connection of a list; throws the check's refusal otherwise.
    Database takeConnection() &&;

    std::filesystem::path path_;
    FileCheck verdict_ = FileCheck::NotAList;
    std::optional<Database> connection_;
    StoreError refusal_; // why the file is no list that can be used
};

FileCheck checkListFile(const std::filesystem::path& path);

// The check's verdict for an error raised while opening or reading a file.
FileCheck classifyOpenError(const StoreError& error);

// Builds a new, empty list at `path` (replacing any file there only once the new list is
// complete). Progress runs to 33 of 34.
void buildNewList(const std::filesystem::path& path, const Progress& progress = {});

// Copies a list into a new, compacted file at `target` (replaced atomically).
void compactList(const std::filesystem::path& source, const std::filesystem::path& target);

// Rebuilds the list as a fresh copy moved into its place: every row that can still be read,
// with every index built anew from them; triggers and views are left behind; a version marker
// lost to damage is written anew. Throws when the file is not a list (its version marker reads
// as another, or it is lost and the file lacks a list's tables) or the copy cannot be made; the
// file is then unchanged. Progress counts the tables copied.
RepairReport repairList(const std::filesystem::path& path, const Progress& progress = {});
// The same for a checked file, read through the check's connection when it found a list.
RepairReport repairList(CheckedListFile&& checked, const Progress& progress = {});

// A save the engine refused. The engine keeps its transaction after some failures (the list is
// busy) and rolls it back after others (an I/O error or a full disk while committing):
// changesKept() tells which. Either way the list stays open with a transaction pending.
class SaveError : public StoreError {
  public:
    SaveError(const StoreError& cause, bool changesKept)
        : StoreError(cause.code(), cause.what()), changesKept_(changesKept) {}
    bool changesKept() const { return changesKept_; }

  private:
    bool changesKept_;
};

// Where the automatic backups of lists go, and how many of each list are kept (backups.h).
struct BackupPlan {
    std::filesystem::path folder; // holds one folder of backups per list name
    int keep = 10;                // copies kept per list, newest first
};

// The open list: held exclusively, with a transaction pending from open to close.
class OpenList {
  public:
    // Takes the open list out of its pending transaction while it lives, for work that must not
    // run inside it: attaching another file, or records that land at once whatever becomes of
    // the list's own changes (a quiz's question set and results). It commits the pending changes
    // first, and the pending transaction begins again when it ends.
    class Pause {
      public:
        // Throws SaveError when the commit is refused; a transaction is then pending again.
        explicit Pause(OpenList& list);
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
        ~Pause();

      private:
        OpenList& list_;
    };

    // Opens a list; throws StoreError when it is not a list (SQLITE_NOTADB) or is in use
    // (SQLITE_BUSY), and NewerListError when a newer program wrote it. A list that cannot be
    // written (read-only file or folder, full disk) opens for reading only: see writable().
    // Leftover quiz scratch tables are dropped, and a list of an older format gains the tables
    // of the current one, all in one transaction.
    // With a backup plan, the first save of the session first copies the list as it was on
    // disk into the backups (see save()).
    explicit OpenList(const std::filesystem::path& path,
                      std::optional<BackupPlan> backups = std::nullopt);
    // Opens a checked list on the check's connection; throws as above when it is no list.
    explicit OpenList(CheckedListFile&& checked, std::optional<BackupPlan> backups = std::nullopt);
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;
    // Closing without close(true) discards everything since the last save.
    ~OpenList() = default;

    Database& database() { return database_; }
    const std::filesystem::path& path() const { return database_.path(); }

    // False when the list opened for reading only; readOnlyReason() then says why.
    bool writable() const { return readOnlyReason_.empty(); }
    const std::string& readOnlyReason() const { return readOnlyReason_; }

    // Commits the pending changes and begins a new transaction. Throws SaveError when the engine
    // refuses, and StoreError (SQLITE_READONLY) when the list opened for reading only. The first
    // save of a session with a backup plan copies the list as it is on disk into the backups
    // first; when that copy fails, the save goes on and takeBackupProblem() says why.
    void save();
    // Why the backup before the first save failed, once; nullopt when it did not.
    std::optional<std::string> takeBackupProblem() { return std::exchange(backupProblem_, {}); }
    // Merges every word of another list into this one, after saving this list's pending
    // changes. The words get new keys after the highest key here, in the other list's order,
    // and land all together or not at all. Returns the number of words merged.
    // The other list is read through its own connection, the checked one when given.
    int merge(const std::filesystem::path& other, const Progress& progress = {});
    int merge(CheckedListFile&& other, const Progress& progress = {});
    // Writes the list as this session sees it, pending changes included, into a new list at
    // `target` (replacing a file there only once the copy is whole). The open list and its
    // pending changes stay as they are, so a list that cannot be saved can still be kept
    // elsewhere. Progress counts tables.
    void copyTo(const std::filesystem::path& target, const Progress& progress = {}) const;
    // After a write the engine refused: a full disk or an I/O error makes it undo every change
    // since the last save along with the statement. Then this begins the pending transaction
    // again, so that later changes can still be saved or discarded, and returns true.
    bool restartIfUndone();

    // The changes since the last save that the learner can undo one at a time. Saving, and
    // every pause, ends them.
    UndoSteps& undoSteps() { return undoSteps_; }

  private:
    OpenList(Database database, std::optional<BackupPlan> backups);
    void requireWritable() const;
    // Commits the pending changes, taking the session's backup first when one is planned.
    // Throws SaveError when the engine refuses; a transaction is pending again afterwards.
    void commitPending();
    // Begins the pending transaction when none is open. Should the engine refuse (it can only be
    // out of memory), the list goes on with every write landing at once, so that nothing written
    // is lost, and the next save begins the pending transaction again or reports the refusal.
    void resumePending() noexcept;
    void beginPending();
    void prepareForWriting();
    void backUpOnce();

    Database database_;
    UndoSteps undoSteps_{database_};
    std::string readOnlyReason_;
    std::optional<BackupPlan> backups_; // until the one backup of the session is taken
    std::optional<std::string> backupProblem_;
};

} // namespace lexibor::store

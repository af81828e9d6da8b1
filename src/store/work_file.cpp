#include "store/work_file.h"

#include "store/file_access.h"
#include "store/sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace lexibor::store {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = ".lexibor-work-";
constexpr std::string_view kRandomPart = "XXXXXX";
constexpr std::string_view kJournalSuffix = "-journal";

// The longest start of the target's name that leaves room for the marker, the random letters
// and the engine's journal suffix, cut between whole UTF-8 characters.
std::string shortenedName(const fs::path& target) {
    constexpr std::size_t room =
        NAME_MAX - kMarker.size() - kRandomPart.size() - kJournalSuffix.size();
    std::string name = target.filename().string();
    if (name.size() <= room) {
        return name;
    }
    std::size_t end = room;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) {
        --end; // a continuation byte: the character started earlier
    }
    return name.substr(0, end);
}

bool isRandomPart(std::string_view text) {
    if (text.size() != kRandomPart.size()) {
        return false;
    }
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// The work file a name belongs to: the name itself, or the file whose journal it is.
std::optional<std::string> workFileNamed(std::string name) {
    if (name.ends_with(kJournalSuffix)) {
        name.resize(name.size() - kJournalSuffix.size());
    }
    const std::size_t marker = name.rfind(kMarker);
    if (marker == std::string::npos || marker == 0 ||
        !isRandomPart(std::string_view(name).substr(marker + kMarker.size()))) {
        return std::nullopt;
    }
    return name;
}

// A lock on the work file's first byte, held by the open file itself rather than by the
// process, so the engine closing its own handles on the file never drops it. The engine's own
// locks lie far beyond the first byte.
bool lockFirstByte(int descriptor) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

// True when nobody holds the work file's lock, so no live program is writing it.
bool abandoned(const fs::path& work) {
    const int descriptor = ::open(work.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        return errno == ENOENT; // only its journal is left
    }
    const bool free = lockFirstByte(descriptor);
    ::close(descriptor);
    return free;
}

void removeWithJournal(const fs::path& work) {
    std::error_code ignored;
    fs::remove(work.string() + std::string(kJournalSuffix), ignored);
    fs::remove(work, ignored);
}

} // namespace

WorkFile::WorkFile(const fs::path& target) {
    std::string pattern = (folderOf(target) / shortenedName(target)).string() +
                          std::string(kMarker) + std::string(kRandomPart);
    descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        throw StoreError(SQLITE_CANTOPEN,
                         "cannot write beside " + target.string() + ": " + std::strerror(errno));
    }
    path_ = pattern;
    lockFirstByte(descriptor_);
}

WorkFile::~WorkFile() {
    if (!moved_) {
        removeWithJournal(path_);
    }
    ::close(descriptor_);
}

void WorkFile::moveInto(const fs::path& target) {
    std::error_code error;
    fs::rename(path_, target, error);
    if (error) {
        throw StoreError(SQLITE_CANTOPEN,
                         "cannot replace " + target.string() + ": " + error.message());
    }
    moved_ = true;
}

void removeStaleWorkFiles(const fs::path& folder) {
    std::set<std::string> works;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) {
            if (auto work = workFileNamed(entry.path().filename().string())) {
                works.insert(std::move(*work));
            }
        }
    }
    for (const std::string& work : works) {
        if (abandoned(folder / work)) {
            removeWithJournal(folder / work);
        }
    }
}

} // namespace lexibor::store

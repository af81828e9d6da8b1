/*
 * Turns failed access checks on a list file into short reasons that can follow a colon in a
 * message, or nullopt when nothing stands in the way. writeProblem checks in order the name's
 * length, then the file's write permission, then whether its folder can be written and searched,
 * and it returns the first problem found.
 */
#include "store/file_access.h"

#include <unistd.h>

#include <climits>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace lexibor::store {
namespace fs = std::filesystem;

namespace {

// The system's own words for an error, starting in lower case to follow a colon.
std::string systemReason(int error) {
    std::string reason = std::strerror(error);
    if (!reason.empty()) {
        // Only the first byte is lowered, which changes only a leading ASCII letter.
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    }
    return reason;
}

std::optional<int> accessError(const fs::path& path, int mode) {
    if (::access(path.c_str(), mode) == 0) {
        return std::nullopt;
    }
    // errno is read straight after access, before another call can change it.
    return errno;
}

} // namespace

fs::path folderOf(const fs::path& path) {
    // A bare file name gets the current folder, so the folder check still has a path to test.
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

std::optional<std::string> readProblem(const fs::path& path) {
    const std::optional<int> error = accessError(path, R_OK);
    if (!error) {
        return std::nullopt;
    }
    // Permission errors get a plain phrase, and any other error keeps the system's wording.
    if (*error == EACCES || *error == EPERM) {
        return "you have no permission to read it";
    }
    return systemReason(*error);
}

std::optional<std::string> nameProblem(const fs::path& path) {
    constexpr std::size_t journalSuffix = std::char_traits<char>::length("-journal");
    // NAME_MAX less the 8 bytes of "-journal": with NAME_MAX 255, names up to 247 bytes pass.
    constexpr std::size_t longest = NAME_MAX - journalSuffix;
    if (path.filename().string().size() <= longest) {
        return std::nullopt;
    }
    return "its name is longer than " + std::to_string(longest) +
           " bytes, too long for the journal kept beside it while it is saved";
}

std::optional<std::string> writeProblem(const fs::path& path) {
    if (auto problem = nameProblem(path)) {
        return problem;
    }
    if (const std::optional<int> error = accessError(path, W_OK)) {
        if (*error == EROFS) {
            return "it is on a read-only disk";
        }
        if (*error == EACCES || *error == EPERM) {
            return "the file is read-only";
        }
        return systemReason(*error);
    }
    // The folder needs write and search permission for the journal beside the file.
    if (const std::optional<int> error = accessError(folderOf(path), W_OK | X_OK)) {
        if (*error == EACCES || *error == EPERM || *error == EROFS) {
            return "its folder " + folderOf(path).string() + " is read-only";
        }
        return systemReason(*error);
    }
    return std::nullopt;
}

} // namespace lexibor::store

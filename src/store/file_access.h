#pragma once

// Why a list file cannot be read or written, in words a learner understands, found by asking
// the operating system rather than by reading the engine's generic "unable to open" message.

#include <filesystem>
#include <optional>
#include <string>

namespace lexibor::store {

// Why the file cannot be read ("you have no permission to read it"), or nullopt when it can.
std::optional<std::string> readProblem(const std::filesystem::path& path);

// Why the file, or the folder that must hold its journal and work files, cannot be written
// ("the file is read-only", "its folder is read-only", its name is too long), or nullopt when
// both can.
std::optional<std::string> writeProblem(const std::filesystem::path& path);

// Why a list cannot be written under this name, or nullopt when it can: the engine keeps a
// journal beside the list named after it, and that name must fit the file-name limit too.
std::optional<std::string> nameProblem(const std::filesystem::path& path);

// The folder a file lies in ("." for a bare file name).
std::filesystem::path folderOf(const std::filesystem::path& path);

} // namespace lexibor::store

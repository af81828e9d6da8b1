#pragma once

// Work files: the new file that a build, a compaction or a repair writes beside its target and
// then moves into place. Their names say whose they are (the target's name, then
// ".lexibor-work-" and six random letters), and a live work file is locked, so the clean-up after a
// killed program removes only work files nobody is writing any more.

#include <filesystem>

namespace lexibor::store {

class WorkFile {
  public:
    // Creates a fresh, empty file beside `target`, named short enough that the journal the
    // engine keeps beside it still fits the file-name limit, and locked while this object lives.
    explicit WorkFile(const std::filesystem::path& target);
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;
    // Removes the file, and its journal, unless it was moved into place.
    ~WorkFile();

    const std::filesystem::path& path() const { return path_; }

    // Moves the finished file over `target` in one step.
    void moveInto(const std::filesystem::path& target);

  private:
    std::filesystem::path path_;
    int descriptor_ = -1;
    bool moved_ = false;
};

// Removes the work files, and their journals, that a killed build, save-as or repair left in
// `folder`. Files another program still writes, and files not named as work files, are kept.
void removeStaleWorkFiles(const std::filesystem::path& folder);

} // namespace lexibor::store

#pragma once

// The lists the benchmarks run on, made once per run in a temporary folder that goes at exit.
// A list is filled as one import, so that a list of a million words takes seconds to make.

#include "store/list_file.h"
#include "store/word_rows.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace lexibor::bench {

// The run's temporary folder.
inline const std::filesystem::path& runFolder() {
    struct Folder {
        Folder() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "lexibor-bench-XXXXXX").string();
            path = ::mkdtemp(pattern.data());
        }
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    };
    static const Folder folder;
    return folder.path;
}

// Builds a list at `path` holding `words` words, word i as `makeWord(i)` makes it.
inline void buildList(const std::filesystem::path& path, int words,
                      const std::function<store::WordRow(int)>& makeWord) {
    store::buildNewList(path);
    store::OpenList list(path);
    {
        store::WordImport import(list.database());
        for (int number = 0; number < words; ++number) {
            import.add(makeWord(number));
        }
        import.commit();
    }
    list.save();
}

} // namespace lexibor::bench

// The commands that work on whole list files: create, check, merge, import, export, words,
// check-forms.

#include "commands.h"
#include "form_check_output.h"

#include "exchange/csv.h"
#include "exchange/word_csv.h"
#include "exchange/word_file.h"
#include "exchange/word_import.h"
#include "store/backups.h"
#include "store/file_access.h"
#include "store/list_file.h"
#include "store/word_rows.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lexibor::tool {
namespace {

namespace fs = std::filesystem;
using store::FileCheck;

// A failure already worded for the person running the command.
class CommandFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

int usage(std::string_view form) {
    std::cerr << "usage: lexibor-list " << form << '\n';
    return 2;
}

std::string unusableMessage(const fs::path& path, FileCheck verdict) {
    switch (verdict) {
    case FileCheck::InUse:
        return path.string() + " is in use by another program.";
    case FileCheck::Unreadable:
        return path.string() + " cannot be opened: " + store::readProblem(path).value_or("") + ".";
    case FileCheck::Valid:
    case FileCheck::NotAList:
        break;
    }
    return path.string() + " is not a valid vocabulary list.";
}

// The checked list, whose connection an open or merge takes over.
store::CheckedListFile requireList(const fs::path& path) {
    store::CheckedListFile checked(path);
    if (checked.verdict() != FileCheck::Valid) {
        throw CommandFailure(unusableMessage(path, checked.verdict()));
    }
    return checked;
}

CommandFailure openFailure(const fs::path& path, const store::StoreError& error) {
    return CommandFailure(unusableMessage(path, store::classifyOpenError(error)));
}

// Opens the list as the program does: exclusively, with a transaction pending until saved.
store::OpenList openList(const fs::path& path) {
    try {
        return store::OpenList(path);
    } catch (const store::StoreError& error) {
        throw openFailure(path, error);
    }
}

// Refuses a list that opened for reading only, before the command writes to it.
void requireWritable(const store::OpenList& list) {
    if (!list.writable()) {
        throw CommandFailure(list.path().string() + " cannot be written: " + list.readOnlyReason() +
                             ".");
    }
}

// The folder the program keeps its backups in: its data folder, as the desktop finds it for the
// organisation and application "Lexibor" ($XDG_DATA_HOME, or ~/.local/share, then
// Lexibor/Lexibor), then "backups".
fs::path backupsFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path data = dataHome && *dataHome ? fs::path(dataHome)
                                                : fs::path(home ? home : "") / ".local" / "share";
    return data / "Lexibor" / "Lexibor" / "backups";
}

// Runs a command's work; a failure is one message on stderr and exit status 1.
int guarded(const std::function<void()>& work) {
    try {
        work();
        std::cout.flush();
        if (!std::cout) {
            throw CommandFailure("the output could not be written");
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}

// Adds the words of a file to a list as the file is read, all of them or, when one fails, none.
// The fault reported is the first of the file, the list and the writes, in that order, whatever
// the order they are found in.
std::size_t importWords(const fs::path& listPath, exchange::WordSource& words) {
    std::optional<store::OpenList> list;
    try {
        list.emplace(listPath);
    } catch (const store::StoreError& error) {
        words.checkRest();
        throw openFailure(listPath, error);
    }
    if (!list->writable()) {
        words.checkRest();
        requireWritable(*list);
    }
    const std::size_t added = exchange::addWords(list->database(), words);
    list->save();
    return added;
}

} // namespace

int runCreate(Arguments arguments) {
    if (arguments.size() != 1) {
        return usage("create FILE");
    }
    const fs::path path = arguments[0];
    return guarded([&] {
        std::error_code error;
        if (fs::exists(fs::symlink_status(path, error))) {
            throw CommandFailure(path.string() + " already exists.");
        }
        store::buildNewList(path);
    });
}

int runCheck(Arguments arguments) {
    if (arguments.size() != 1) {
        return usage("check FILE");
    }
    return guarded([&] { requireList(arguments[0]); });
}

int runMerge(Arguments arguments) {
    if (arguments.size() != 2) {
        return usage("merge INTO FROM");
    }
    return guarded([&] {
        store::CheckedListFile other = requireList(arguments[1]);
        store::OpenList list = openList(arguments[0]);
        requireWritable(list);
        // The merge commits its words itself; nothing is left pending afterwards.
        std::cout << list.merge(std::move(other)) << '\n';
    });
}

int runImport(Arguments arguments) {
    if (arguments.size() != 2) {
        return usage("import FILE CSV|KVTML");
    }
    const fs::path source = arguments[1];
    auto faultAt = [&](int line, const char* what) {
        return CommandFailure(source.string() + ":" + std::to_string(line) + ": " + what);
    };
    return guarded([&] {
        try {
            exchange::WordFile file(source);
            std::cout << importWords(arguments[0], file.words()) << '\n';
        } catch (const exchange::SourceError& error) {
            throw faultAt(error.line(), error.what());
        }
    });
}

int runExport(Arguments arguments) {
    if (arguments.size() != 1) {
        return usage("export FILE");
    }
    return guarded([&] {
        store::OpenList list = openList(arguments[0]);
        exchange::writeWordsCsv(list.database(), std::cout);
    });
}

int runWords(Arguments arguments) {
    if (arguments.size() != 1) {
        return usage("words FILE");
    }
    return guarded([&] {
        store::OpenList list = openList(arguments[0]);
        store::forEachWordInEditorOrder(list.database(), [](const store::WordRow& word) {
            std::cout << word.wordId << '\t' << exchange::tsvField(word.russian) << '\t'
                      << exchange::tsvField(word.english) << '\t'
                      << exchange::tsvField(word.wordType) << '\n';
        });
    });
}

int runCheckForms(Arguments arguments) {
    if (arguments.size() != 1) {
        return usage("check-forms FILE");
    }
    const auto dictionary = loadDictionaryForTool();
    if (!dictionary) {
        return 1;
    }
    return guarded([&] {
        store::OpenList list = openList(arguments[0]);
        printDoubtfulForms(list.database(), *dictionary);
    });
}

int runBackups(Arguments arguments) {
    if (arguments.size() != 1) {
        return usage("backups FILE");
    }
    return guarded([&] {
        const store::BackupPlan plan{backupsFolder()};
        for (const store::Backup& backup : store::listBackups(plan, arguments[0])) {
            std::cout << backup.takenAt << '\t'
                      << (backup.words ? std::to_string(*backup.words) : std::string("?")) << '\t'
                      << backup.file.string() << '\n';
        }
    });
}

} // namespace lexibor::tool

/*
 * Implements FaultyFiles as an engine file layer wrapping the default one. Each opened file is a
 * FaultyFile header followed, in the same block, by the real layer's file. Every method passes the
 * call on to the real file; read, write, truncate, sync and lock first ask faultFor whether the
 * armed fault strikes. One static State holds the armed fault, the count and offsets of matching
 * calls and whether it struck, and arm and disarm replace it whole. install must run before the
 * connections it should affect are opened.
 */
#include "support/faulty_files.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace lexibor::testing {
namespace {

// armed turns counting on; counted and offsets grow with each matching call; struck records the
// first hit.
struct State {
    bool armed = false;
    FileFault fault;
    int counted = 0;
    bool struck = false;
    std::vector<long long> offsets;
};

State state;
// Set by the first install; non-null means the faulty layer is registered.
sqlite3_vfs* real = nullptr;
sqlite3_vfs faulty;

struct FaultyFile {
    // base comes first, so the engine's sqlite3_file pointer can be cast back to a FaultyFile.
    sqlite3_file base;
    const char* name; // the engine keeps the name alive until the file is closed
    // The real file sits right after this header; install adds its size to the size the engine
    // allocates per file.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

int defaultCode(FileCall call) {
    switch (call) {
    case FileCall::Read:
        return SQLITE_IOERR_READ;
    case FileCall::Write:
        return SQLITE_IOERR_WRITE;
    case FileCall::Sync:
        return SQLITE_IOERR_FSYNC;
    case FileCall::Lock:
        return SQLITE_IOERR_LOCK;
    case FileCall::Truncate:
        return SQLITE_IOERR_TRUNCATE;
    }
    return SQLITE_IOERR;
}

// SQLITE_OK to pass the call on, or the code the call returns instead.
int faultFor(sqlite3_file* file, FileCall call, long long offset = -1) {
    auto* faultyFile = reinterpret_cast<FaultyFile*>(file);
    // A file is watched when no name is given, or when its path contains the given text; a file
    // opened with no name is watched only in the first case.
    const bool watched =
        state.fault.fileName.empty() ||
        (faultyFile->name && std::strstr(faultyFile->name, state.fault.fileName.c_str()));
    // Calls while disarmed, of another kind or on unwatched files are neither counted nor
    // recorded.
    if (!state.armed || state.fault.call != call || !watched) {
        return SQLITE_OK;
    }
    ++state.counted;
    state.offsets.push_back(offset);
    // With nth 3 only the third counted call fails, and with lasting the third and every later
    // one; nth 0 never strikes and only counts.
    const bool hit =
        state.fault.nth > 0 && (state.counted == state.fault.nth ||
                                (state.fault.lasting && state.counted > state.fault.nth));
    if (!hit) {
        return SQLITE_OK;
    }
    state.struck = true;
    // Ends the process with no cleanup, as if it were killed mid-call.
    if (state.fault.action == FileFault::Action::Exit) {
        _exit(9);
    }
    // A fault with code 0 returns the I/O error that fits the call.
    return state.fault.code ? state.fault.code : defaultCode(call);
}

sqlite3_file* inner(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real();
}

int close(sqlite3_file* file) {
    // Closes the real file only when it has methods set, since otherwise there is nothing open to
    // close.
    return inner(file)->pMethods ? inner(file)->pMethods->xClose(inner(file)) : SQLITE_OK;
}
int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (const int code = faultFor(file, FileCall::Read, offset)) {
        return code;
    }
    return inner(file)->pMethods->xRead(inner(file), buffer, amount, offset);
}
int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (const int code = faultFor(file, FileCall::Write, offset)) {
        return code;
    }
    return inner(file)->pMethods->xWrite(inner(file), buffer, amount, offset);
}
int truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (const int code = faultFor(file, FileCall::Truncate)) {
        return code;
    }
    return inner(file)->pMethods->xTruncate(inner(file), size);
}
int sync(sqlite3_file* file, int flags) {
    if (const int code = faultFor(file, FileCall::Sync)) {
        return code;
    }
    return inner(file)->pMethods->xSync(inner(file), flags);
}
// Size, unlock, lock checks and the other calls below are passed on without a fault check.
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return inner(file)->pMethods->xFileSize(inner(file), size);
}
int lock(sqlite3_file* file, int level) {
    if (const int code = faultFor(file, FileCall::Lock)) {
        return code;
    }
    return inner(file)->pMethods->xLock(inner(file), level);
}
int unlock(sqlite3_file* file, int level) {
    return inner(file)->pMethods->xUnlock(inner(file), level);
}
int checkReservedLock(sqlite3_file* file, int* result) {
    return inner(file)->pMethods->xCheckReservedLock(inner(file), result);
}
int fileControl(sqlite3_file* file, int operation, void* argument) {
    return inner(file)->pMethods->xFileControl(inner(file), operation, argument);
}
int sectorSize(sqlite3_file* file) {
    return inner(file)->pMethods->xSectorSize(inner(file));
}
int deviceCharacteristics(sqlite3_file* file) {
    return inner(file)->pMethods->xDeviceCharacteristics(inner(file));
}
int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return inner(file)->pMethods->xShmMap(inner(file), region, size, extend, memory);
}
int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return inner(file)->pMethods->xShmLock(inner(file), offset, count, flags);
}
void shmBarrier(sqlite3_file* file) {
    inner(file)->pMethods->xShmBarrier(inner(file));
}
int shmUnmap(sqlite3_file* file, int deleteFlag) {
    return inner(file)->pMethods->xShmUnmap(inner(file), deleteFlag);
}
int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer) {
    *pointer = nullptr; // no memory mapping: every read goes through read()
    (void)file;
    (void)offset;
    (void)amount;
    return SQLITE_OK;
}
int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    (void)file;
    (void)offset;
    (void)pointer;
    return SQLITE_OK;
}

// Version 3 of the method table, which includes the shared-memory and fetch members, in the order
// the engine's struct declares them.
const sqlite3_io_methods methods = {
    3,
    close,
    read,
    write,
    truncate,
    sync,
    fileSize,
    lock,
    unlock,
    checkReservedLock,
    fileControl,
    sectorSize,
    deviceCharacteristics,
    shmMap,
    shmLock,
    shmBarrier,
    shmUnmap,
    fetch,
    unfetch,
};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faultyFile = reinterpret_cast<FaultyFile*>(file);
    // Left unset until the real open succeeds, so a failed open gives the engine no methods to
    // call on this file.
    faultyFile->base.pMethods = nullptr;
    faultyFile->name = name;
    // The real file is opened into the space right after the header.
    const int code = real->xOpen(real, name, faultyFile->real(), flags, outFlags);
    if (code != SQLITE_OK) {
        return code;
    }
    faultyFile->base.pMethods = &methods;
    return SQLITE_OK;
}

} // namespace

void FaultyFiles::install() {
    if (real) {
        return;
    }
    real = sqlite3_vfs_find(nullptr);
    // Starts as a copy of the default layer, so only open and the per-file methods differ.
    faulty = *real;
    faulty.zName = "lexibor-faulty";
    // Room for the header and the real layer's own file object in one block.
    faulty.szOsFile = static_cast<int>(sizeof(FaultyFile)) + real->szOsFile;
    faulty.xOpen = open;
    faulty.pNext = nullptr;
    // The 1 makes it the default layer for connections opened from now on.
    sqlite3_vfs_register(&faulty, 1);
}

void FaultyFiles::arm(const FileFault& fault) {
    // Starts counting from zero with no offsets and nothing struck.
    state = State{true, fault, 0, false, {}};
}

void FaultyFiles::disarm() {
    // A default State is disarmed, so every call passes straight through.
    state = State{};
}

int FaultyFiles::counted() {
    return state.counted;
}

bool FaultyFiles::struck() {
    return state.struck;
}

const std::vector<long long>& FaultyFiles::offsets() {
    return state.offsets;
}

} // namespace lexibor::testing

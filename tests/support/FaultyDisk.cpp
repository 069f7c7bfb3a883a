/*
 * Wraps SQLite's default VFS in one that forwards to the real disk but can refuse writes or open
 * files for reading only. While a FaultyDisk lives its VFS is the default, and a file opened
 * through it gets a File handle whose methods call the real one behind it. The fault, the cut and
 * the commit count are shared by all files and outlive the object, so the destructor resets them.
 */
#include "support/FaultyDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace lumidor {
namespace {

using Fault = FaultyDisk::Fault;

std::atomic<Fault> fault = Fault::None;
// A commit ends with the journal's sync; past the cut nothing more is written.
constexpr int kNoCut = -1;
std::atomic<int> commitsMade = 0;
std::atomic<int> cut = kNoCut;
sqlite3_vfs* pDisk = nullptr;
sqlite3_vfs faulty{};

/// One of our files, with the disk's own file right behind it.
struct File {
    sqlite3_file base;
    sqlite3_file* pReal;
    bool journal;
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->pReal;
}

// cutAt(2) lets two log syncs through and refuses each write after the second; cutAt(0) refuses
// from the start.
bool isCut() {
    return cut != kNoCut && commitsMade >= cut;
}

int refuse(int code, int systemError) {
    errno = systemError;
    return code;
}

// Each call hands on real(file), as the disk's methods expect their own struct. Version 3 tells
// SQLite that the shared memory and page mapping methods are present, so the real table must have
// them too.
const sqlite3_io_methods methods{
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return real(file)->pMethods->xClose(real(file)); },
    .xRead = [](sqlite3_file* file, void* bytes, int amount,
                sqlite3_int64 offset) { return real(file)->pMethods->xRead(real(file), bytes, amount, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
            if (fault == Fault::Full || isCut()) return refuse(SQLITE_FULL, ENOSPC);
            return real(file)->pMethods->xWrite(real(file), bytes, amount, offset);
        },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return real(file)->pMethods->xTruncate(real(file), size); },
    .xSync =
        [](sqlite3_file* file, int flags) {
            const int code = real(file)->pMethods->xSync(real(file), flags);
            // Counted only after the real sync succeeded, so a failed one is no commit. Syncs
            // after the cut still go to the disk but add nothing, so commits() stays at the cut.
            if (code == SQLITE_OK && reinterpret_cast<File*>(file)->journal && !isCut()) ++commitsMade;
            return code;
        },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return real(file)->pMethods->xFileSize(real(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return real(file)->pMethods->xLock(real(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return real(file)->pMethods->xUnlock(real(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return real(file)->pMethods->xCheckReservedLock(real(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return real(file)->pMethods->xFileControl(real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return real(file)->pMethods->xDeviceCharacteristics(real(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return real(file)->pMethods->xShmMap(real(file), region, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return real(file)->pMethods->xShmLock(real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return real(file)->pMethods->xShmUnmap(real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount,
                 void** page) { return real(file)->pMethods->xFetch(real(file), offset, amount, page); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* page) { return real(file)->pMethods->xUnfetch(real(file), offset, page); },
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<File*>(file);
    // SQLite calls xClose on a handle that has methods even if its open failed, so they stay null
    // until the real file is open.
    ours->base.pMethods = nullptr;
    ours->pReal = reinterpret_cast<sqlite3_file*>(ours + 1);
    ours->journal = (flags & SQLITE_OPEN_WAL) != 0;
    if (fault == Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE) != 0) {
        // As the system's own disk does, a file that cannot be written is opened for reading.
        if ((flags & SQLITE_OPEN_MAIN_DB) == 0) return refuse(SQLITE_CANTOPEN, EROFS);
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int code = pDisk->xOpen(pDisk, name, ours->pReal, flags, outFlags);
    if (code == SQLITE_OK && ours->pReal->pMethods) ours->base.pMethods = &methods;
    if (code != SQLITE_OK && fault == Fault::ReadOnly) errno = EROFS;
    return code;
}

} // namespace

FaultyDisk::FaultyDisk() {
    // Must be looked up before ours is registered. With a second FaultyDisk alive this would find
    // faulty itself, and open would call itself without end.
    pDisk = sqlite3_vfs_find(nullptr);
    faulty = *pDisk;
    faulty.zName = "faulty";
    // SQLite allocates this many bytes for a handle: File, then room for the real one that open
    // places at ours + 1.
    faulty.szOsFile = static_cast<int>(sizeof(File)) + pDisk->szOsFile;
    faulty.xOpen = open;
    sqlite3_vfs_register(&faulty, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&faulty);
    sqlite3_vfs_register(pDisk, 1);
    fault = Fault::None;
    cut = kNoCut;
    commitsMade = 0;
}

// Full acts on files already open, from their next write; ReadOnly is looked at only in open, so
// it must be set before the store opens its files.
void FaultyDisk::set(Fault given) {
    fault = given;
}

void FaultyDisk::cutAt(int commit) {
    // The count is reset first: with 5 commits made, setting a cut of 2 before that would refuse
    // writes at once.
    commitsMade = 0;
    cut = commit;
}

int FaultyDisk::commits() const {
    return commitsMade;
}

} // namespace lumidor

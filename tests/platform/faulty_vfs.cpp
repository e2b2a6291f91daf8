/*
 * Puts a layer over SQLite's default file system that forwards its work to it, but first asks a
 * fault plan about each write and sync. The constructor copies the default file system, swaps in
 * the forwarding functions and registers the copy as the new default. From then on SQLite opens
 * files through Open, which pairs a wrapper with the real file, and the file methods unwrap it
 * again. Write and Sync find the plan through one global pointer, so the code serves one instance
 * at a time, which has to outlive the files opened through it.
 */
#include "faulty_vfs.h"

#include <cstddef>

namespace {

// Set by the constructor and cleared by the destructor; Write and Sync use it without a null
// check.
FaultyVfs* g_current = nullptr;

// Our file, with the default file system's own file right behind it.
struct FaultyFile {
    // Must stay the first member: SQLite holds a pointer to this base, and the casts to and from
    // the wrapper rely on both having the same address.
    sqlite3_file base;
    sqlite3_file* real;
};

// The default methods must get their own file object, not the wrapper, since they read their
// private fields behind the pointer.
sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // Asked before forwarding, so a failed write leaves the file's bytes unchanged and is not a
    // partial one.
    const int result = g_current->NextWrite();
    if (result != SQLITE_OK) return result;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    const int result = g_current->NextSync();
    if (result != SQLITE_OK) return result;
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), page, pageSize, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
// Memory-mapped reads are refused so that every page goes through Read.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // Success with a null pointer makes SQLite fall back to an ordinary read; an error code would
    // fail the read itself.
    return SQLITE_OK;
}
// Nothing is ever handed out by Fetch, so there is nothing to release.
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// The entries are positional and must follow the order of sqlite3_io_methods. Version 3 is what
// makes SQLite consider the shared-memory and fetch entries.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

// SQLite allocates szOsFile bytes for the file, which the constructor sized for the wrapper plus
// the real file, so the real one starts right after the wrapper.
int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    const int result = RealVfs(vfs)->xOpen(RealVfs(vfs), name, faulty->real, flags, outFlags);
    // SQLite closes a file whose method table is set even if opening failed, so the wrapper has a
    // table exactly when the real file has one.
    faulty->base.pMethods = faulty->real->pMethods ? &kMethods : nullptr;
    return result;
}
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    return RealVfs(vfs)->xDelete(RealVfs(vfs), name, syncDir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return RealVfs(vfs)->xAccess(RealVfs(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealVfs(vfs)->xFullPathname(RealVfs(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return RealVfs(vfs)->xDlOpen(RealVfs(vfs), name);
}
void DlError(sqlite3_vfs* vfs, int size, char* out) {
    RealVfs(vfs)->xDlError(RealVfs(vfs), size, out);
}
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
    return RealVfs(vfs)->xDlSym(RealVfs(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) {
    RealVfs(vfs)->xDlClose(RealVfs(vfs), handle);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xRandomness(RealVfs(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return RealVfs(vfs)->xSleep(RealVfs(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
    return RealVfs(vfs)->xCurrentTime(RealVfs(vfs), out);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xGetLastError(RealVfs(vfs), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return RealVfs(vfs)->xCurrentTimeInt64(RealVfs(vfs), out);
}

}  // namespace

FaultyVfs::FaultyVfs() {
    // Has to come before the lookup, as initialising is what registers the built-in file systems.
    sqlite3_initialize();
    _real = sqlite3_vfs_find(nullptr);
    // Copying first keeps the fields not set below, such as the longest path length.
    _vfs = *_real;
    // Version 2 ends with xCurrentTimeInt64, so SQLite ignores the version 3 system-call entries
    // that came along with the copy.
    _vfs.iVersion = 2;
    _vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + _real->szOsFile;
    _vfs.pNext = nullptr;
    _vfs.zName = "faulty";
    _vfs.pAppData = _real;
    _vfs.xOpen = Open;
    _vfs.xDelete = Delete;
    _vfs.xAccess = Access;
    _vfs.xFullPathname = FullPathname;
    _vfs.xDlOpen = DlOpen;
    _vfs.xDlError = DlError;
    _vfs.xDlSym = DlSym;
    _vfs.xDlClose = DlClose;
    _vfs.xRandomness = Randomness;
    _vfs.xSleep = Sleep;
    _vfs.xCurrentTime = CurrentTime;
    _vfs.xGetLastError = GetLastError;
    _vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    g_current = this;
    // SQLite keeps this address in its list, so the object must not move while registered. The 1
    // makes it the default for databases that name no file system.
    sqlite3_vfs_register(&_vfs, 1);
}

FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&_vfs);
    // Registering the original again with 1 makes it the default once more.
    sqlite3_vfs_register(_real, 1);
    g_current = nullptr;
}

void FaultyVfs::FailWrite(int index, Fault fault, bool lasting) {
    // Counted from the writes already made: after 5 writes, index 2 sets 7, so writes 5 and 6 pass
    // and 7 fails. A new call replaces the earlier plan.
    _failWriteAt = _writes + index;
    _fault = fault;
    _lasting = lasting;
}

void FaultyVfs::FailSync(int index) {
    _failSyncAt = _syncs + index;
}

void FaultyVfs::Heal() {
    // Indexes start at 0, so -1 matches none. The counters are kept.
    _failWriteAt = _failSyncAt = -1;
}

int FaultyVfs::NextWrite() {
    // The number advances for failing writes as well, so a retry gets the next index and passes
    // unless the fault is lasting.
    const int index = _writes++;
    const bool fails =
        _failWriteAt >= 0 && (index == _failWriteAt || (_lasting && index > _failWriteAt));
    if (!fails) return SQLITE_OK;
    ++_failures;
    return _fault == Fault::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
}

int FaultyVfs::NextSync() {
    const int index = _syncs++;
    // Only the one chosen sync fails; there is no lasting form here.
    if (index != _failSyncAt) return SQLITE_OK;
    ++_failures;
    return SQLITE_IOERR_FSYNC;
}

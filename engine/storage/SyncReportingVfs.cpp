/*
 * Wraps SQLite's default file layer in a second one, registered under its own name. A file opened
 * through it is a ReportingFile with the default layer's file behind it in the same memory, and
 * calls on the first are forwarded to the second. Sync first announces itself to DiskSync, which
 * can fail it, and Write first checks the folder limit held in a shared atomic. Name registers the
 * layer before it hands out the name, so a connection has to get the name there before it opens.
 */
#include "engine/storage/SyncReportingVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>

#include "engine/io/DiskSync.h"

namespace Engine::Storage {

namespace {

// SQLite keeps the pointer to this name, not a copy, so it has to live as long as the program.
constexpr const char* kName = "engine-sync-reporting";

// SetFolderCapacity's limit; negative: none.
std::atomic<int64_t> folderCapacity{-1};

// Our file, followed in the same allocation by the default layer's file it forwards to.
struct ReportingFile {
    // Must stay the first member: SQLite holds a pointer to this base, and Of casts it back to the
    // whole object.
    sqlite3_file base;
    std::filesystem::path path;
    // Set by Open for a journal or WAL opened with permission to create it; cleared by its first
    // successful sync.
    bool syncsFolder = false;

    sqlite3_file* Real() {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(this) + RealOffset());
    }
    // Rounds the size up to the strictest alignment, so that the default layer's file may hold
    // members of any standard type. With a size of 56 and an alignment of 16, (56 + 15) / 16 * 16
    // gives 64.
    static constexpr size_t RealOffset() {
        return (sizeof(ReportingFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
               alignof(std::max_align_t);
    }
};

ReportingFile* Of(sqlite3_file* file) {
    return reinterpret_cast<ReportingFile*>(file);
}
sqlite3_file* RealOf(sqlite3_file* file) {
    return Of(file)->Real();
}
const sqlite3_io_methods& Methods(sqlite3_file* file) {
    return *RealOf(file)->pMethods;
}

// Register stores the default layer in pAppData.
sqlite3_vfs* DefaultVfs(sqlite3_vfs* ours) {
    return static_cast<sqlite3_vfs*>(ours->pAppData);
}

// Open built the object with placement new in memory that SQLite owns, so the destructor is called
// by hand and nothing is freed here. It runs even when the real close reports an error.
int Close(sqlite3_file* file) {
    const int rc = Methods(file).xClose(RealOf(file));
    Of(file)->~ReportingFile();
    return rc;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Methods(file).xRead(RealOf(file), buffer, amount, offset);
}
// Adds up the regular files directly in the folder, whoever wrote them; subfolders are not
// entered. A folder that cannot be opened counts as 0.
int64_t FolderBytes(const std::filesystem::path& folder) {
    std::error_code error;
    int64_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) bytes += static_cast<int64_t>(entry.file_size(error));
    }
    return bytes;
}

// Only growth counts against the limit. Writing 4096 bytes at offset 4096 of a 4096-byte file
// grows it by 4096; the same write at offset 0 grows nothing and passes even in a full folder.
// When the size cannot be read, the write goes on to the default layer.
bool FitsTheCapacity(sqlite3_file* file, int amount, sqlite3_int64 offset, int64_t capacity) {
    sqlite3_int64 size = 0;
    if (Methods(file).xFileSize(RealOf(file), &size) != SQLITE_OK) return true;
    const int64_t growth = offset + amount - size;
    return growth <= 0 || FolderBytes(Of(file)->path.parent_path()) + growth <= capacity;
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (const int64_t capacity = folderCapacity.load();
        capacity >= 0 && !FitsTheCapacity(file, amount, offset, capacity)) {
        // Leaves errno as a system call on a full disk would, since the default layer is not
        // called here.
        errno = ENOSPC;
        return SQLITE_FULL;
    }
    return Methods(file).xWrite(RealOf(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Methods(file).xTruncate(RealOf(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    ReportingFile* ours = Of(file);
    if (DiskSync::Announce(SyncKind::File, ours->path) != 0) return SQLITE_IOERR_FSYNC;
    // The default layer syncs the folder inside its own xSync, so this announcement too has to
    // come before that call.
    if (ours->syncsFolder && DiskSync::Announce(SyncKind::Folder, ours->path.parent_path()) != 0)
        return SQLITE_IOERR_DIR_FSYNC;
    const int rc = Methods(file).xSync(RealOf(file), flags);
    // After a failed sync the flag stays set, and the next attempt announces the folder again.
    if (rc == SQLITE_OK) ours->syncsFolder = false;
    return rc;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Methods(file).xFileSize(RealOf(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Methods(file).xLock(RealOf(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Methods(file).xUnlock(RealOf(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Methods(file).xCheckReservedLock(RealOf(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Methods(file).xFileControl(RealOf(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Methods(file).xSectorSize(RealOf(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Methods(file).xDeviceCharacteristics(RealOf(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return Methods(file).xShmMap(RealOf(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Methods(file).xShmLock(RealOf(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Methods(file).xShmBarrier(RealOf(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Methods(file).xShmUnmap(RealOf(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Methods(file).xFetch(RealOf(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Methods(file).xUnfetch(RealOf(file), offset, page);
}

// Version 3: the default layer's own version on every platform we build for (checked at open).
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

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // SQLite hands over raw memory of szOsFile bytes. The braces also null base.pMethods, which
    // tells SQLite not to call xClose if the open fails.
    auto* ours = new (file) ReportingFile{};
    // SQLite passes no name for a temporary file; its path then stays empty.
    if (name) ours->path = name;
    // Drops the access flags, such as SQLITE_OPEN_CREATE, and leaves the file type.
    const int type = flags & 0x0FFF00;
    const bool journal = type == SQLITE_OPEN_MAIN_JOURNAL || type == SQLITE_OPEN_SUPER_JOURNAL || type == SQLITE_OPEN_WAL;
    sqlite3_file* real = ours->Real();
    // A journal that is opened with permission to create it has its folder synced after its first
    // sync, to make its name durable. A WAL kept from an earlier run has a durable name already, so
    // an existing journal is opened without that permission, which spares the folder sync.
    int rc = SQLITE_CANTOPEN;
    if (journal && (flags & SQLITE_OPEN_CREATE) != 0 && name != nullptr) {
        rc = DefaultVfs(vfs)->xOpen(DefaultVfs(vfs), name, real, flags & ~SQLITE_OPEN_CREATE, outFlags);
    }
    // Reached both when the first attempt was skipped and when it failed, as it does for a journal
    // that does not exist yet. The file is then opened with the flags SQLite asked for.
    if (rc != SQLITE_OK) {
        ours->syncsFolder = journal && (flags & SQLITE_OPEN_CREATE) != 0;
        rc = DefaultVfs(vfs)->xOpen(DefaultVfs(vfs), name, real, flags, outFlags);
    }
    // kMethods promises version 3, so an older default file would lack members that Fetch and
    // Unfetch forward to. SQLite sees null methods after this return and will not call Close, so
    // both files are cleaned up here.
    if (real->pMethods && real->pMethods->iVersion < kMethods.iVersion) {
        real->pMethods->xClose(real);
        ours->~ReportingFile();
        return SQLITE_CANTOPEN;
    }
    // The methods, not rc, decide: by SQLite's contract a file with methods set gets an xClose
    // call even after a failed open, and one without gets none.
    if (real->pMethods) {
        ours->base.pMethods = &kMethods;
    } else {
        ours->~ReportingFile();
    }
    return rc;
}

// This and the forwarders below pass the default layer itself as the first argument, because its
// functions expect their own sqlite3_vfs and not ours.
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    return DefaultVfs(vfs)->xDelete(DefaultVfs(vfs), name, syncDir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return DefaultVfs(vfs)->xAccess(DefaultVfs(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return DefaultVfs(vfs)->xFullPathname(DefaultVfs(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return DefaultVfs(vfs)->xDlOpen(DefaultVfs(vfs), name);
}
void DlError(sqlite3_vfs* vfs, int size, char* out) {
    DefaultVfs(vfs)->xDlError(DefaultVfs(vfs), size, out);
}
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
    return DefaultVfs(vfs)->xDlSym(DefaultVfs(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) {
    DefaultVfs(vfs)->xDlClose(DefaultVfs(vfs), handle);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return DefaultVfs(vfs)->xRandomness(DefaultVfs(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return DefaultVfs(vfs)->xSleep(DefaultVfs(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
    return DefaultVfs(vfs)->xCurrentTime(DefaultVfs(vfs), out);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return DefaultVfs(vfs)->xGetLastError(DefaultVfs(vfs), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return DefaultVfs(vfs)->xCurrentTimeInt64(DefaultVfs(vfs), out);
}

sqlite3_vfs* Register() {
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    // Version 2 added xCurrentTimeInt64, which this layer forwards.
    if (!real || real->iVersion < 2) throw std::runtime_error("SQLite has no usable default file layer");
    // Static because SQLite links the structure into its list and goes on using it after the call.
    static sqlite3_vfs vfs{};
    vfs.iVersion = 2;
    // SQLite allocates this many bytes for each file: our part, rounded up, and then the default
    // layer's.
    vfs.szOsFile = static_cast<int>(ReportingFile::RealOffset()) + real->szOsFile;
    vfs.mxPathname = real->mxPathname;
    vfs.zName = kName;
    vfs.pAppData = real;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // Not made the default, so connections that do not name this layer are unaffected.
    const int rc = sqlite3_vfs_register(&vfs, /*makeDflt=*/0);
    if (rc != SQLITE_OK)
        throw std::runtime_error(std::string("cannot register the SQLite file layer: ") + sqlite3_errstr(rc));
    return &vfs;
}

}  // namespace

const char* SyncReportingVfs::Name() {
    static std::once_flag once;
    // If Register throws, the flag stays unset: the caller gets the exception, and the next call
    // tries again.
    std::call_once(once, [] { Register(); });
    return kName;
}

void SyncReportingVfs::SetFolderCapacity(std::optional<uint64_t> bytes) {
    // An empty value becomes -1, which Write takes as no limit; 0 is a real limit that leaves no
    // room for growth.
    folderCapacity = bytes ? static_cast<int64_t>(*bytes) : -1;
}

}  // namespace Engine::Storage

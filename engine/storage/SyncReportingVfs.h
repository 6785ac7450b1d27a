#pragma once

#include <cstdint>
#include <optional>

namespace Engine::Storage {

// A SQLite file layer over the platform's default one that reports every sync of a database file,
// journal or WAL to Engine::DiskSync before it happens (and fails it when the observer says so), so
// the database's syncs are counted and faulted like our own file writes.
//
// The default layer also syncs the folder after the first sync of a journal or WAL it opened for
// creation (making the new file's name durable); that folder sync is reported too.
class SyncReportingVfs {
public:
    // The layer's registered name for sqlite3_open_v2; registers it on first use.
    static const char* Name();

    // For tests: the bytes the files in a database's folder may hold together, as on a file system of
    // that size; a write that would grow them past it fails as on a full disk (SQLITE_FULL, ENOSPC).
    // Empty: no limit.
    static void SetFolderCapacity(std::optional<uint64_t> bytes);
};

}  // namespace Engine::Storage

#pragma once

#include <cstdint>

#include "engine/storage/SyncReportingVfs.h"

namespace Engine::Testing {

// For its life, every object database's folder holds at most `bytes` (SyncReportingVfs): a small
// disk as the database sees it, on any machine.
class DatabaseFolderCapacity {
public:
    explicit DatabaseFolderCapacity(uint64_t bytes) { Storage::SyncReportingVfs::SetFolderCapacity(bytes); }
    ~DatabaseFolderCapacity() { Storage::SyncReportingVfs::SetFolderCapacity(std::nullopt); }
    DatabaseFolderCapacity(const DatabaseFolderCapacity&) = delete;
    DatabaseFolderCapacity& operator=(const DatabaseFolderCapacity&) = delete;
};

}  // namespace Engine::Testing

#pragma once

#include <filesystem>

#include "engine/io/IoResult.h"

namespace Engine {

// An exclusive lock on a data folder, held while the object lives, so that a second game process on the
// same folder is refused at start instead of losing its saves to a locked database later. The lock is
// an advisory flock on "DataFolder.lock" in the folder; the system drops it when the process ends, also
// when it is killed, and the file itself stays.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "DataFolder.lock";

    // Fails with "another game process is using <folder>" while any other holder (another process, or
    // another lock object in this one) has it, or with the OS reason when the lock file cannot be opened.
    static IoResult<DataFolderLock> Acquire(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace Engine

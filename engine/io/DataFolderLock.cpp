/*
 * Takes an exclusive flock on a file in the folder and keeps the descriptor open for as long as
 * the lock is held. Acquire opens the file, creating it if needed, and tries the lock without
 * waiting. The returned object owns the descriptor, with -1 meaning that it holds nothing.
 */
#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/io/OpenRetrying.h"

namespace Engine {

IoResult<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    const int fd = OpenRetrying(file, O_RDWR | O_CREAT, 0600);
    if (fd < 0) return IoResult<DataFolderLock>::Fail("cannot open " + file.string() + ": " + std::strerror(errno));
    int locked;
    do {
        locked = flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // close may change errno, so the reason is kept first.
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) return IoResult<DataFolderLock>::Fail("another game process is using " + folder.string());
        return IoResult<DataFolderLock>::Fail("cannot lock " + file.string() + ": " + std::strerror(error));
    }
    return IoResult<DataFolderLock>::Ok(DataFolderLock(fd));
}

// The source is left with -1, so its destructor closes nothing and the lock stays held.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

// Closing the descriptor releases the lock.
DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace Engine

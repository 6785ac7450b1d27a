/*
 * Runs fsync on files and folders after asking the installed observer, if there is one. A non-zero
 * answer from it takes the place of the real sync. Errors travel as errno values, with 0 for
 * success, so callers need not read errno.
 */
#include "engine/io/DiskSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "engine/io/OpenRetrying.h"

namespace Engine {

namespace {
std::atomic<DiskSync::Observer*> observer{nullptr};

int SyncDescriptor(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

// A file system that cannot sync folders still renamed atomically: nothing is left to make durable.
bool CannotSyncFolders(int error) {
    return error == EINVAL || error == ENOTSUP;
}
}  // namespace

int DiskSync::Announce(SyncKind kind, const std::filesystem::path& path) {
    // Pairs with the release store in SetObserver, so a thread that sees the pointer also sees the
    // observer's finished construction.
    DiskSync::Observer* current = observer.load(std::memory_order_acquire);
    return current ? current->BeforeSync(kind, path) : 0;
}

int DiskSync::File(int fd, const std::filesystem::path& path) {
    if (const int injected = Announce(SyncKind::File, path)) return injected;
    return SyncDescriptor(fd);
}

int DiskSync::Folder(const std::filesystem::path& dir) {
    const std::filesystem::path folder = dir.empty() ? std::filesystem::path(".") : dir;
    // An injected error passes the same filter as a real one, so injecting EINVAL yields 0.
    if (const int injected = Announce(SyncKind::Folder, folder)) return CannotSyncFolders(injected) ? 0 : injected;
    const int fd = OpenRetrying(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return errno;
    const int error = SyncDescriptor(fd);
    ::close(fd);
    return CannotSyncFolders(error) ? 0 : error;
}

void DiskSync::SetObserver(Observer* next) {
    observer.store(next, std::memory_order_release);
}

}  // namespace Engine

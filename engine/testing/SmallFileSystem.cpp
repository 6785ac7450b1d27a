/*
 * Mounts a tmpfs of limited size on a temporary folder, or keeps the system's reason when that
 * fails.
 */
#include "engine/testing/SmallFileSystem.h"

#include <sys/mount.h>

#include <cerrno>
#include <system_error>

namespace Engine::Testing {

SmallFileSystem::SmallFileSystem(size_t bytes) : folder_(std::make_unique<TemporaryFolder>("small-disk")) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("tmpfs", folder_->Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
        mounted_ = true;
        return;
    }
    reason_ = "cannot mount a " + std::to_string(bytes / 1024) + " KB tmpfs on " + folder_->Path().string() +
              ": " + std::system_category().message(errno);
}

SmallFileSystem::~SmallFileSystem() {
    // Runs before folder_ is destroyed, so the folder is unmounted before its removal. MNT_DETACH
    // works even while files are open.
    if (mounted_) ::umount2(folder_->Path().c_str(), MNT_DETACH);
}

}  // namespace Engine::Testing

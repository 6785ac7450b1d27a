#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <cerrno>
#include <filesystem>

namespace Engine {

// open(2) with close-on-exec, repeated while a signal interrupts it. Returns the descriptor, or -1
// with errno set.
inline int OpenRetrying(const std::filesystem::path& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace Engine

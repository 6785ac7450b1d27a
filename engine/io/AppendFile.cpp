/*
 * Keeps a descriptor open for appending and reports failures with the path and the system's error
 * text. An fd_ of -1 means no file is open, and moving hands the descriptor over so that one
 * object closes it. The byte-order mark and appended text both go through WriteOnce.
 */
#include "engine/io/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/io/FileSystem.h"
#include "engine/io/OpenRetrying.h"

namespace Engine {

namespace {

std::string Failure(std::string_view what, const std::filesystem::path& path, int error) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(error);
}

// One write(2): a line is in the file whole or not at all. A short write (the disk filling up) is a
// failure; the caller's reader skips the torn line.
bool WriteOnce(int fd, std::string_view text) {
    ssize_t written;
    // An interrupted call has written nothing, so repeating it cannot duplicate text.
    do {
        written = ::write(fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    // A short write does not set errno, so it is set here for the message the caller builds.
    if (written >= 0 && static_cast<size_t>(written) != text.size()) errno = ENOSPC;
    return written >= 0 && static_cast<size_t>(written) == text.size();
}

}  // namespace

AppendFile::AppendFile(AppendFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far would leak if it were overwritten without this.
        Close();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

IoStatus AppendFile::Open(const std::filesystem::path& path) {
    Close();
    const int fd = OpenRetrying(path, O_WRONLY | O_CREAT | O_APPEND, 0666);
    if (fd < 0) return IoStatus::Fail(Failure("Cannot open", path, errno));
    struct stat info {};
    // The mark goes into an empty file only, so reopening one with content adds no second mark.
    if (::fstat(fd, &info) != 0 ||
        (info.st_size == 0 && !WriteOnce(fd, FileSystem::kUtf8Bom))) {
        // Saved first because close may change errno.
        const int error = errno;
        ::close(fd);
        return IoStatus::Fail(Failure("Cannot prepare", path, error));
    }
    // Set only after every step has succeeded, so a failed Open leaves the object closed.
    fd_ = fd;
    path_ = path;
    return IoStatus::Ok();
}

IoStatus AppendFile::Append(std::string_view text) {
    if (fd_ < 0) return IoStatus::Fail("Cannot write: no file is open");
    if (!WriteOnce(fd_, text)) return IoStatus::Fail(Failure("Cannot write", path_, errno));
    return IoStatus::Ok();
}

void AppendFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
}

}  // namespace Engine

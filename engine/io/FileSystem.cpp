#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(std::string_view what, const fs::path& path, int error) {
    return fmt::format("{} '{}': {}", what, path.string(), std::system_category().message(error));
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now so that a failing close (deferred write errors) can be reported.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

int OpenRetrying(const fs::path& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes everything, continuing after short writes and interrupts.
bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

IoResult<std::string> ReadWhole(const fs::path& path) {
    FileDescriptor fd(OpenRetrying(path, O_RDONLY));
    if (!fd.IsOpen()) return IoResult<std::string>::Fail(ErrnoText("Cannot open", path, errno));
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        return IoResult<std::string>::Fail(ErrnoText("Cannot stat", path, errno));
    if (S_ISDIR(info.st_mode)) return IoResult<std::string>::Fail(ErrnoText("Cannot read", path, EISDIR));
    std::string content;
    content.reserve(info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return IoResult<std::string>::Fail(ErrnoText("Cannot read", path, errno));
        }
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    return IoResult<std::string>::Ok(std::move(content));
}

IoStatus WriteReplacing(const fs::path& path, std::string_view content) {
    FileDescriptor fd(OpenRetrying(path, O_WRONLY | O_CREAT | O_TRUNC, 0666));
    if (!fd.IsOpen()) return IoStatus::Fail(ErrnoText("Cannot open", path, errno));
    if (!WriteFully(fd.Get(), content.data(), content.size()))
        return IoStatus::Fail(ErrnoText("Cannot write", path, errno));
    if (fd.Close() != 0) return IoStatus::Fail(ErrnoText("Cannot close", path, errno));
    return IoStatus::Ok();
}

// A name no other writer in this process or another one picks at the same time.
fs::path TemporarySibling(const fs::path& path) {
    static std::atomic<uint64_t> counter{0};
    const uint64_t n = counter.fetch_add(1, std::memory_order_relaxed);
    return path.parent_path() / fmt::format(".{}.tmp-{}-{}", path.filename().string(), ::getpid(), n);
}

void SyncDirectory(const fs::path& dir) {
    // Makes the rename durable; a file system that cannot sync directories still renamed atomically.
    FileDescriptor fd(OpenRetrying(dir.empty() ? fs::path(".") : dir, O_RDONLY | O_DIRECTORY));
    if (fd.IsOpen()) ::fsync(fd.Get());
}

struct CreationTime {
    int64_t ns = 0;
    bool isBirth = false;
};

CreationTime ReadCreationTime(const fs::path& path, const struct stat& info) {
#ifdef STATX_BTIME
    struct statx extended {};
    if (::statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BTIME, &extended) == 0 &&
        (extended.stx_mask & STATX_BTIME) != 0) {
        return {static_cast<int64_t>(extended.stx_btime.tv_sec) * 1'000'000'000 + extended.stx_btime.tv_nsec,
                true};
    }
#endif
    return {static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec, false};
}

}  // namespace

bool FileSystem::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileSystem::FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileSystem::DirectoryExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

IoResult<std::vector<uint8_t>> FileSystem::ReadAllBytes(const fs::path& path) {
    IoResult<std::string> text = ReadWhole(path);
    if (!text) return IoResult<std::vector<uint8_t>>::Fail(text.Error());
    const std::string& s = text.Value();
    return IoResult<std::vector<uint8_t>>::Ok(std::vector<uint8_t>(s.begin(), s.end()));
}

IoResult<std::string> FileSystem::ReadAllText(const fs::path& path) {
    IoResult<std::string> text = ReadWhole(path);
    if (text && text.Value().starts_with(kUtf8Bom)) text.Value().erase(0, kUtf8Bom.size());
    return text;
}

IoStatus FileSystem::WriteAllText(const fs::path& path, std::string_view text) {
    return WriteReplacing(path, text);
}

IoStatus FileSystem::WriteAllBytes(const fs::path& path, std::span<const uint8_t> bytes) {
    return WriteReplacing(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

IoStatus FileSystem::WriteAtomic(const fs::path& path, std::string_view content, FileAccess access) {
    const fs::path temp = TemporarySibling(path);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    FileDescriptor fd(OpenRetrying(temp, O_WRONLY | O_CREAT | O_EXCL, mode));
    if (!fd.IsOpen()) return IoStatus::Fail(ErrnoText("Cannot create", temp, errno));
    auto fail = [&](std::string_view what) {
        const int error = errno;
        ::unlink(temp.c_str());
        return IoStatus::Fail(ErrnoText(what, temp, error));
    };
    if (!WriteFully(fd.Get(), content.data(), content.size())) return fail("Cannot write");
    if (::fsync(fd.Get()) != 0) return fail("Cannot sync");
    if (fd.Close() != 0) return fail("Cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return IoStatus::Fail(ErrnoText("Cannot replace", path, error));
    }
    SyncDirectory(path.parent_path());
    return IoStatus::Ok();
}

IoStatus FileSystem::AppendText(const fs::path& path, std::string_view text) {
    FileDescriptor fd(OpenRetrying(path, O_WRONLY | O_CREAT | O_APPEND, 0666));
    if (!fd.IsOpen()) return IoStatus::Fail(ErrnoText("Cannot open", path, errno));
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return IoStatus::Fail(ErrnoText("Cannot stat", path, errno));
    std::string content;
    if (info.st_size == 0) content.append(kUtf8Bom);
    content.append(text);
    if (!WriteFully(fd.Get(), content.data(), content.size()))
        return IoStatus::Fail(ErrnoText("Cannot write", path, errno));
    if (fd.Close() != 0) return IoStatus::Fail(ErrnoText("Cannot close", path, errno));
    return IoStatus::Ok();
}

IoStatus FileSystem::DeleteFile(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return IoStatus::Fail(ErrnoText("Cannot delete", path, errno));
    return IoStatus::Ok();
}

IoStatus FileSystem::CreateDirectory(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec)
        return IoStatus::Fail(fmt::format("Cannot create directory '{}': {}", path.string(), ec.message()));
    if (!fs::is_directory(path, ec))
        return IoStatus::Fail(
            fmt::format("Cannot create directory '{}': a file has that name", path.string()));
    return IoStatus::Ok();
}

IoResult<std::vector<FileEntry>> FileSystem::ListFilesByCreationTime(const fs::path& dir) {
    using Result = IoResult<std::vector<FileEntry>>;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return Result::Fail(fmt::format("Cannot list '{}': {}", dir.string(), ec.message()));
    std::vector<FileEntry> entries;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return Result::Fail(fmt::format("Cannot list '{}': {}", dir.string(), ec.message()));
        struct stat info {};
        // A file deleted while we list is simply not listed.
        if (::stat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        const CreationTime created = ReadCreationTime(it->path(), info);
        entries.push_back({it->path(), it->path().filename().string(), created.ns, created.isBirth,
                           static_cast<uint64_t>(info.st_size)});
    }
    if (ec) return Result::Fail(fmt::format("Cannot list '{}': {}", dir.string(), ec.message()));
    std::sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) {
        if (a.creationTimeNs != b.creationTimeNs) return a.creationTimeNs < b.creationTimeNs;
        return a.name < b.name;
    });
    return Result::Ok(std::move(entries));
}

IoResult<uint64_t> FileSystem::FileSize(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return IoResult<uint64_t>::Fail(ErrnoText("Cannot stat", path, errno));
    if (!S_ISREG(info.st_mode)) return IoResult<uint64_t>::Fail(ErrnoText("Cannot size", path, EISDIR));
    return IoResult<uint64_t>::Ok(static_cast<uint64_t>(info.st_size));
}

}  // namespace Engine

/*
 * Wraps POSIX file calls and std::filesystem so that I/O errors come back as a status with a text
 * rather than as exceptions. Reads go through ReadWhole and plain writes through WriteReplacing,
 * which overwrites the file in place. WriteAtomic instead fills a temporary sibling, syncs it,
 * renames it over the target and then syncs the folder or leaves that to a batch; this order keeps
 * a half-written target from appearing. Temporaries being written are listed in a process-wide
 * set, which RemoveStaleTemporaries consults before it deletes leftovers.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>

#include "engine/io/DiskSync.h"
#include "engine/io/FolderSyncBatch.h"
#include "engine/io/OpenRetrying.h"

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
        // Cleared even when close fails, so the destructor does not close the number again; by
        // then another thread may have been given it.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Writes everything, continuing after short writes and interrupts.
bool WriteFully(int fd, const char* data, size_t size) {
    // With 10 bytes and a first write that takes 4, the loop goes on with the other 6. On false,
    // errno still holds the reason for the caller.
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
    // Opening a folder for reading succeeds on Linux, so it is turned down here with a clear
    // reason.
    if (S_ISDIR(info.st_mode)) return IoResult<std::string>::Fail(ErrnoText("Cannot read", path, EISDIR));
    std::string content;
    // The size is just a hint for the reservation. The loop goes on until read returns 0, so a
    // file that grows meanwhile, or reports size 0 as many in /proc do, is still read to its end.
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

// O_TRUNC empties the file at open, so a failure after that leaves it empty or partly written;
// WriteAtomic keeps the old content when its writing fails.
IoStatus WriteReplacing(const fs::path& path, std::string_view content) {
    FileDescriptor fd(OpenRetrying(path, O_WRONLY | O_CREAT | O_TRUNC, 0666));
    if (!fd.IsOpen()) return IoStatus::Fail(ErrnoText("Cannot open", path, errno));
    if (!WriteFully(fd.Get(), content.data(), content.size()))
        return IoStatus::Fail(ErrnoText("Cannot write", path, errno));
    if (fd.Close() != 0) return IoStatus::Fail(ErrnoText("Cannot close", path, errno));
    return IoStatus::Ok();
}

// ".<name>.tmp-": the start of every temporary sibling of the file; the writer's pid and a counter follow.
std::string TemporaryPrefix(const fs::path& path) {
    return "." + path.filename().string() + ".tmp-";
}

// A name no other writer in this process or another one picks at the same time.
fs::path TemporarySibling(const fs::path& path) {
    // The pid separates processes, the counter separates threads and repeated writes. Uniqueness
    // is all the counter has to give, so relaxed order is enough. With pid 123 and counter 0,
    // save.json gives .save.json.tmp-123-0.
    static std::atomic<uint64_t> counter{0};
    const uint64_t n = counter.fetch_add(1, std::memory_order_relaxed);
    return path.parent_path() / fmt::format("{}{}-{}", TemporaryPrefix(path), ::getpid(), n);
}

// Whether the name has the temporary-sibling form "<prefix><pid>-<counter>", so that no file of
// another pattern is ever taken for ours.
bool IsTemporarySiblingName(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return false;
    // With the prefix .a.tmp- the name .a.tmp-12-3 passes, while .a.tmp-12- fails on its empty
    // counter and .a.tmp-12-3-4 fails because 3-4 is not all digits.
    const std::string_view rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    const auto allDigits = [](std::string_view digits) {
        return !digits.empty() &&
               std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && allDigits(rest.substr(0, dash)) &&
           allDigits(rest.substr(dash + 1));
}

// The temporary files this process is writing now. A pid alone cannot tell them from a killed
// run's: pids are reused (a container may start the game with the same pid every time).
class WritesInFlight {
public:
    static WritesInFlight& Instance() {
        static WritesInFlight instance;
        return instance;
    }
    void Add(const fs::path& temp) {
        std::lock_guard lock(mutex_);
        temps_.insert(temp);
    }
    void Remove(const fs::path& temp) {
        std::lock_guard lock(mutex_);
        temps_.erase(temp);
    }
    bool Contains(const fs::path& temp) const {
        std::lock_guard lock(mutex_);
        return temps_.contains(temp);
    }

private:
    mutable std::mutex mutex_;
    std::set<fs::path> temps_;
};

// Registers the temporary file for the life of one atomic write.
class InFlightWrite {
public:
    explicit InFlightWrite(fs::path temp) : temp_(std::move(temp)) { WritesInFlight::Instance().Add(temp_); }
    ~InFlightWrite() { WritesInFlight::Instance().Remove(temp_); }
    InFlightWrite(const InFlightWrite&) = delete;
    InFlightWrite& operator=(const InFlightWrite&) = delete;

private:
    fs::path temp_;
};

// ns counts nanoseconds since the Unix epoch; isBirth tells a real creation time from the
// modification time used in its place.
struct CreationTime {
    int64_t ns = 0;
    bool isBirth = false;
};

CreationTime ReadCreationTime(const fs::path& path, const struct stat& info) {
#ifdef STATX_BTIME
    struct statx extended {};
    // statx can succeed on a file system that records no birth time, so the mask must confirm that
    // the field was filled. A time of 2 s and 5 ns becomes 2,000,000,005.
    if (::statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BTIME, &extended) == 0 &&
        (extended.stx_mask & STATX_BTIME) != 0) {
        return {static_cast<int64_t>(extended.stx_btime.tv_sec) * 1'000'000'000 + extended.stx_btime.tv_nsec,
                true};
    }
#endif
    return {static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec, false};
}

}  // namespace

// The error_code overload turns a failed query, such as one through a folder without search
// permission, into false instead of an exception; the next two methods do the same.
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

// Keeps a leading byte order mark, which ReadAllText removes.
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
    // Registered before the file is created, so it is already listed when it appears on disk.
    // Being declared before fd, it is also destroyed after it.
    const InFlightWrite inFlight(temp);
    // The target takes over the temporary file's mode through the rename, so owner-only access
    // holds from the first byte; the umask may narrow 0666 further.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    FileDescriptor fd(OpenRetrying(temp, O_WRONLY | O_CREAT | O_EXCL, mode));
    if (!fd.IsOpen()) return IoStatus::Fail(ErrnoText("Cannot create", temp, errno));
    auto fail = [&](std::string_view what) {
        // unlink may change errno, so it is read first.
        const int error = errno;
        ::unlink(temp.c_str());
        return IoStatus::Fail(ErrnoText(what, temp, error));
    };
    if (!WriteFully(fd.Get(), content.data(), content.size())) return fail("Cannot write");
    // The data must be on disk before the rename. Otherwise a power loss could leave the final
    // name pointing at missing or partial content.
    if (const int error = DiskSync::File(fd.Get(), temp); error != 0) {
        // fail takes its reason from errno, while DiskSync hands back the error as a value.
        errno = error;
        return fail("Cannot sync");
    }
    if (fd.Close() != 0) return fail("Cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return IoStatus::Fail(ErrnoText("Cannot replace", path, error));
    }
    // The new content is in place, but the rename may not survive a power loss until the folder is
    // synced: now, or by the batch this write belongs to.
    if (FolderSyncBatch::Defer(path.parent_path())) return IoStatus::Ok();
    // A failure here is reported although the target already has the new content; what is in doubt
    // is whether the replacement survives a power loss.
    if (const int error = DiskSync::Folder(path.parent_path()); error != 0)
        return IoStatus::Fail(ErrnoText("Cannot sync the folder of", path, error));
    return IoStatus::Ok();
}

IoResult<size_t> FileSystem::RemoveStaleTemporaries(const fs::path& path) {
    using Result = IoResult<size_t>;
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string prefix = TemporaryPrefix(path);
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    // With no folder at that path there can be no leftovers, so this is a success with 0 removed.
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return Result::Ok(0);
    if (ec) return Result::Fail(fmt::format("Cannot list '{}': {}", dir.string(), ec.message()));
    size_t removed = 0;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        // No other process writes here (the data folder is locked to this one); this one may be.
        if (!IsTemporarySiblingName(it->path().filename().string(), prefix) ||
            WritesInFlight::Instance().Contains(it->path()) || !it->is_regular_file(ec))
            continue;
        if (::unlink(it->path().c_str()) != 0 && errno != ENOENT)
            return Result::Fail(ErrnoText("Cannot delete", it->path(), errno));
        ++removed;
    }
    // An increment that fails can leave the iterator at the end, which stops the loop before its
    // own check; this one still reports the error.
    if (ec) return Result::Fail(fmt::format("Cannot list '{}': {}", dir.string(), ec.message()));
    return Result::Ok(removed);
}

IoStatus FileSystem::AppendText(const fs::path& path, std::string_view text) {
    FileDescriptor fd(OpenRetrying(path, O_WRONLY | O_CREAT | O_APPEND, 0666));
    if (!fd.IsOpen()) return IoStatus::Fail(ErrnoText("Cannot open", path, errno));
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return IoStatus::Fail(ErrnoText("Cannot stat", path, errno));
    std::string content;
    // A new or empty file gets the byte order mark, in the same buffer as the text; later appends
    // find a size above 0 and add the text alone.
    if (info.st_size == 0) content.append(kUtf8Bom);
    content.append(text);
    if (!WriteFully(fd.Get(), content.data(), content.size()))
        return IoStatus::Fail(ErrnoText("Cannot write", path, errno));
    if (fd.Close() != 0) return IoStatus::Fail(ErrnoText("Cannot close", path, errno));
    return IoStatus::Ok();
}

IoStatus FileSystem::DeleteFile(const fs::path& path) {
    // ENOENT counts as success, since the file is gone either way.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return IoStatus::Fail(ErrnoText("Cannot delete", path, errno));
    return IoStatus::Ok();
}

IoStatus FileSystem::CreateDirectory(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec)
        return IoStatus::Fail(fmt::format("Cannot create directory '{}': {}", path.string(), ec.message()));
    // Success has to mean that a folder is there, so the result is checked and not just the
    // absence of an error.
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
        // stat follows symbolic links, so a link to a regular file is listed with its target's
        // size and times.
        struct stat info {};
        // A file deleted while we list is simply not listed.
        if (::stat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        const CreationTime created = ReadCreationTime(it->path(), info);
        entries.push_back({it->path(), it->path().filename().string(), created.ns, created.isBirth,
                           static_cast<uint64_t>(info.st_size)});
    }
    if (ec) return Result::Fail(fmt::format("Cannot list '{}': {}", dir.string(), ec.message()));
    std::sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) {
        // Files with equal times are ordered by name, so the result does not depend on the order
        // in which the folder lists them.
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

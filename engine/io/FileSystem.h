#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/IoResult.h"

namespace Engine {

// Who may read a file this process creates.
enum class FileAccess {
    Default,    // 0666 masked by the process umask
    OwnerOnly,  // 0600: for stand-ins of the device's secure storage
};

struct FileEntry {
    std::filesystem::path path;
    std::string name;
    // Nanoseconds since the Unix epoch (UTC): the birth time where the file system records it, else
    // the last modification time. `isBirthTime` tells which one it is.
    int64_t creationTimeNs = 0;
    bool isBirthTime = false;
    uint64_t size = 0;
};

// File helpers for the persistent data folder and the assets. No function throws or logs: failures
// come back as IoStatus / IoResult with the operating system's error text, and the caller logs them.
class FileSystem {
public:
    static constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

    static bool Exists(const std::filesystem::path& path);  // a file or a directory
    static bool FileExists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);

    static IoResult<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& path);
    // The file's UTF-8 text; a leading byte-order mark is dropped (as text readers do), invalid
    // sequences are kept as they are.
    static IoResult<std::string> ReadAllText(const std::filesystem::path& path);

    // Replace the file's content in place (created when missing). UTF-8 without a byte-order mark.
    static IoStatus WriteAllText(const std::filesystem::path& path, std::string_view text);
    static IoStatus WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

    // Crash-safe replace: a temporary file in the same folder is written, flushed and synced, then
    // renamed over the target, and the folder is synced (inside a FolderSyncBatch: when the batch
    // closes). A reader sees the old or the new content, never a mix; a failure before the rename
    // leaves the old file untouched and removes the temporary file. Syncs go through DiskSync.
    static IoStatus WriteAtomic(const std::filesystem::path& path, std::string_view content,
                                FileAccess access = FileAccess::Default);
    // Deletes the temporary files that atomic writes of this file left behind when they were cut off
    // (a killed process); the number removed. Only the file's own temporary-name pattern is touched,
    // never one this process is writing. Call it at start, while the data folder is locked to this
    // process.
    static IoResult<size_t> RemoveStaleTemporaries(const std::filesystem::path& path);

    // Append UTF-8 text (file created when missing). When the file is empty at open (in particular
    // when this call creates it) the byte-order mark is written first, as the managed runtime's
    // appending writer does. The text goes out in one write(2) of an O_APPEND descriptor.
    static IoStatus AppendText(const std::filesystem::path& path, std::string_view text);

    // Delete a file; a missing file is not an error.
    static IoStatus DeleteFile(const std::filesystem::path& path);
    // Create the folder and its parents; an existing folder is not an error.
    static IoStatus CreateDirectory(const std::filesystem::path& path);

    // The regular files directly in the folder, oldest first by creation time (ties by name).
    static IoResult<std::vector<FileEntry>> ListFilesByCreationTime(const std::filesystem::path& dir);
    static IoResult<uint64_t> FileSize(const std::filesystem::path& path);
};

}  // namespace Engine

#pragma once

#include <filesystem>

namespace Engine {

enum class SyncKind {
    File,    // a file's content and size
    Folder,  // a folder's entries: makes a create or rename durable
};

// Every sync that makes our own data durable goes through here: the atomic writes of FileSystem and
// the object database's file layer. An installed observer sees each sync before it reaches the disk
// and may fail it, so tests can count syncs and inject sync errors without timing anything.
class DiskSync {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        // 0 lets the sync go ahead; an errno value fails it with that error.
        virtual int BeforeSync(SyncKind kind, const std::filesystem::path& path) = 0;
    };

    // fsync of an open file; 0 or the errno of the failure.
    static int File(int fd, const std::filesystem::path& path);
    // fsync of the folder (the current folder for an empty path); 0 or the errno of the failure. A file
    // system that cannot sync folders (EINVAL, ENOTSUP) gives 0.
    static int Folder(const std::filesystem::path& dir);
    // For a layer that performs the sync itself: 0 when it may go ahead, else the error to report.
    static int Announce(SyncKind kind, const std::filesystem::path& path);

    // At most one observer; null removes it. The observer must outlive its installation.
    static void SetObserver(Observer* observer);
};

}  // namespace Engine

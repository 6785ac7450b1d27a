#pragma once

#include <filesystem>
#include <vector>

#include "engine/io/IoResult.h"

namespace Engine {

// Several atomic writes into one folder made together: while a batch is open on this thread, each
// write still syncs its own file (so it stays atomic), but the folder sync that makes its rename
// durable waits for Close(), which syncs every folder written once. Until Close() succeeds the new
// contents are in place but may not survive a power loss. Batches nest; other threads are unaffected.
class FolderSyncBatch {
public:
    FolderSyncBatch();
    // Closes a batch that was not closed (an exception on its way); the result is lost, so call Close().
    ~FolderSyncBatch();
    FolderSyncBatch(const FolderSyncBatch&) = delete;
    FolderSyncBatch& operator=(const FolderSyncBatch&) = delete;

    // Syncs each folder written since the batch opened; the first failure names its folder. Later
    // writes on this thread sync their folders at once again (or go to an enclosing batch).
    IoStatus Close();

    // For the writers: hands the folder to this thread's open batch; false when none is open.
    static bool Defer(const std::filesystem::path& folder);

private:
    FolderSyncBatch* outer_;
    std::vector<std::filesystem::path> folders_;
    bool closed_ = false;
};

}  // namespace Engine

/*
 * Collects the folders whose sync can wait in the innermost open batch of the current thread and
 * syncs them when it closes. Open batches form a stack linked through outer_, so they have to be
 * closed in the reverse order of opening.
 */
#include "engine/io/FolderSyncBatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "engine/io/DiskSync.h"

namespace Engine {

namespace {
thread_local FolderSyncBatch* innermost = nullptr;
}  // namespace

FolderSyncBatch::FolderSyncBatch() : outer_(innermost) {
    innermost = this;
}

FolderSyncBatch::~FolderSyncBatch() {
    if (!closed_) (void)Close();
}

bool FolderSyncBatch::Defer(const std::filesystem::path& folder) {
    FolderSyncBatch* batch = innermost;
    if (!batch) return false;
    if (std::find(batch->folders_.begin(), batch->folders_.end(), folder) == batch->folders_.end())
        batch->folders_.push_back(folder);
    return true;
}

IoStatus FolderSyncBatch::Close() {
    closed_ = true;
    innermost = outer_;
    IoStatus status = IoStatus::Ok();
    for (const std::filesystem::path& folder : folders_) {
        // A failure does not end the loop: the other folders still get their sync, and the first
        // error is the one returned.
        const int error = DiskSync::Folder(folder);
        if (error != 0 && status)
            status = IoStatus::Fail(fmt::format("Cannot sync the folder '{}': {}", folder.string(),
                                                std::system_category().message(error)));
    }
    folders_.clear();
    return status;
}

}  // namespace Engine

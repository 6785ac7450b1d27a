/*
 * Keeps a list of the syncs DiskSync announces and answers each with 0 or with an error chosen
 * through Fail(). Syncs may arrive on another thread, so the lists are accessed under one mutex,
 * and Entries() returns a copy.
 */
#include "engine/io/SyncRecorder.h"

#include <algorithm>

namespace Engine {

namespace {
// Compares whole path components: /a/b/c and /a/b itself are under /a/b, but /a/bc is not, as a
// plain text prefix test would claim.
bool IsUnder(const std::filesystem::path& path, const std::filesystem::path& root) {
    const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}
}  // namespace

SyncRecorder::SyncRecorder() {
    DiskSync::SetObserver(this);
}

SyncRecorder::~SyncRecorder() {
    DiskSync::SetObserver(nullptr);
}

std::vector<SyncRecorder::Entry> SyncRecorder::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

size_t SyncRecorder::Count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

size_t SyncRecorder::Count(SyncKind kind) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [kind](const Entry& e) { return e.kind == kind; }));
}

void SyncRecorder::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void SyncRecorder::Fail(SyncKind kind, std::filesystem::path path, int error) {
    std::lock_guard lock(mutex_);
    failures_.push_back({kind, path.lexically_normal(), error});
}

int SyncRecorder::BeforeSync(SyncKind kind, const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    // Recorded before the failures are checked, so a sync that is made to fail counts too.
    entries_.push_back({kind, path});
    const std::filesystem::path normal = path.lexically_normal();
    // When several failures match, the one added first decides the error.
    for (const Failure& failure : failures_)
        if (failure.kind == kind && IsUnder(normal, failure.path)) return failure.error;
    return 0;
}

}  // namespace Engine

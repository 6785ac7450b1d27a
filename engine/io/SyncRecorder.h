#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/io/DiskSync.h"

namespace Engine {

// Test steering for DiskSync: records every sync while it lives and fails chosen ones. Installs itself on
// construction and removes itself on destruction; thread-safe, since the object database syncs on its worker
// thread.
class SyncRecorder final : public DiskSync::Observer {
public:
    struct Entry {
        SyncKind kind;
        std::filesystem::path path;
    };

    SyncRecorder();
    ~SyncRecorder() override;
    SyncRecorder(const SyncRecorder&) = delete;
    SyncRecorder& operator=(const SyncRecorder&) = delete;

    std::vector<Entry> Entries() const;
    size_t Count() const;
    size_t Count(SyncKind kind) const;
    void Clear();

    // Every later sync of this kind, of the path or of anything inside it, fails with the error.
    void Fail(SyncKind kind, std::filesystem::path path, int error);

    int BeforeSync(SyncKind kind, const std::filesystem::path& path) override;

private:
    struct Failure {
        SyncKind kind;
        std::filesystem::path path;
        int error;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<Failure> failures_;
};

}  // namespace Engine

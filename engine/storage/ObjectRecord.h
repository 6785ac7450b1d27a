#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Engine::Storage {

using MemberMap = std::map<std::string, std::string>;

// A live view of one stored record: writes through its database update it at once (an asynchronous
// write is visible here before it reaches the file). It stops being valid when its database closes.
class ObjectRecord {
public:
    ObjectRecord(std::string id, std::string ownerId, MemberMap members)
        : id_(std::move(id)), ownerId_(std::move(ownerId)), members_(std::move(members)) {}

    const std::string& Id() const { return id_; }
    const std::string& OwnerId() const { return ownerId_; }
    bool IsValid() const { return valid_.load(); }
    // Counts the writes applied to this view, so a holder can tell whether anybody wrote since it looked.
    uint64_t Revision() const { return revision_.load(); }
    // True after a failed write, until a write succeeds: the file may lack what this view holds.
    bool HasUnsavedChanges() const { return unsaved_.load(); }

    std::optional<std::string> Get(const std::string& key) const {
        std::lock_guard lock(mutex_);
        auto it = members_.find(key);
        if (it == members_.end()) return std::nullopt;
        return it->second;
    }

    // True when the record holds exactly this text under the key and it has reached the file. After
    // a failed write nothing counts as held, so the next write of the same values stores them.
    bool Holds(const std::string& key, const std::string& text) const {
        if (unsaved_.load()) return false;
        std::lock_guard lock(mutex_);
        auto it = members_.find(key);
        return it != members_.end() && it->second == text;
    }

    MemberMap Members() const {
        std::lock_guard lock(mutex_);
        return members_;
    }

private:
    friend class ObjectDatabase;

    std::string id_;
    std::string ownerId_;
    mutable std::mutex mutex_;
    MemberMap members_;
    std::atomic<bool> valid_{true};
    std::atomic<bool> unsaved_{false};
    std::atomic<uint64_t> revision_{0};
};

}  // namespace Engine::Storage

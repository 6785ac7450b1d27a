#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Storage {

// Ordered by key, and searchable by a view of one.
using MemberMap = std::map<std::string, std::string, std::less<>>;

// Puts `text` (which lies outside the map) under `key` in a map of member texts whose keys are
// visited in ascending order. The entry is looked for first at `next` (just after the previous key),
// so an ordered walk costs one comparison per key instead of a search; any other order still works.
// Returns the next `next`.
template <class TextMap, class Key>
typename TextMap::iterator AssignInKeyOrder(TextMap& map, typename TextMap::iterator next, const Key& key,
                                            std::string_view text) {
    if (next == map.end() || next->first != key) {
        next = map.lower_bound(key);
        if (next == map.end() || next->first != key) return std::next(map.emplace_hint(next, key, text));
    }
    // Copied over the old text in its buffer; mostly of the same length.
    std::string& stored = next->second;
    stored.resize(text.size());
    text.copy(stored.data(), text.size());
    return std::next(next);
}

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
    bool Holds(std::string_view key, std::string_view text) const {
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

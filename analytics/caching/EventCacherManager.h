/*
 * Forwards cache calls unchanged to one IEventCacher, adding no locking, state or error handling
 * of its own.
 */
#pragma once

#include <optional>
#include <vector>

#include "analytics/caching/IEventCacher.h"

namespace Kelmwick::Pondmetrics::Caching {

// The holder through which the client and the upload loop reach the cache.
class EventCacherManager {
public:
    explicit EventCacherManager(IEventCacher& cacher) : cacher_(cacher) {}

    bool CacheEvent(const Engine::Json& event) { return cacher_.CacheEvent(event); }
    std::vector<FileSystemCachedData> GetEvents() { return cacher_.GetEvents(); }
    void OnTrackResult(bool success, const FileSystemCachedData& data,
                       const std::optional<std::vector<Engine::Json>>& failedEvents) {
        cacher_.OnTrackResult(success, data, failedEvents);
    }
    void OnRejected(const FileSystemCachedData& data) { cacher_.OnRejected(data); }

private:
    // Not owned: the cacher must outlive this object, because each call goes through the
    // reference.
    IEventCacher& cacher_;
};

}  // namespace Kelmwick::Pondmetrics::Caching

#pragma once

#include <optional>
#include <vector>

#include "analytics/caching/CachedData.h"
#include "engine/json/Json.h"

namespace Kelmwick::Pondmetrics::Caching {

// Where envelopes wait until the endpoint has them. CacheEvent runs on the main thread; the other
// calls come from the upload loop.
class IEventCacher {
public:
    virtual ~IEventCacher() = default;

    // True once the event's line is written.
    virtual bool CacheEvent(const Engine::Json& event) = 0;
    virtual std::vector<FileSystemCachedData> GetEvents() = 0;
    // Success, or a failure without a list, removes the batch; a failure with a list keeps exactly
    // those events for the next pass.
    virtual void OnTrackResult(bool success, const FileSystemCachedData& data,
                               const std::optional<std::vector<Engine::Json>>& failedEvents) = 0;
    // The endpoint refused the batch as malformed: it leaves the cache but is kept aside.
    virtual void OnRejected(const FileSystemCachedData& data) = 0;
};

}  // namespace Kelmwick::Pondmetrics::Caching

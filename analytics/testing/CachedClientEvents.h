#pragma once

// Test support: what the analytics client has cached, read back from its cache files.

#include <string_view>
#include <utility>
#include <vector>

#include "analytics/core/Pondmetrics.h"
#include "engine/json/Json.h"

namespace Kelmwick::Pondmetrics::Testing {

// The envelopes the running client has cached, oldest first; none without a client. Events still
// waiting for the global fields or the user data are not cached yet.
inline std::vector<Engine::Json> CachedClientEvents() {
    std::vector<Engine::Json> events;
    const auto* client = Core::Pondmetrics::Instance();
    if (client == nullptr) return events;
    auto& cacher = const_cast<Caching::FileSystemEventCacher&>(client->Cacher());
    for (auto& batch : cacher.GetEvents())
        for (auto& event : batch.Events) events.push_back(std::move(event));
    return events;
}

// The envelopes of one event kind among `events`.
inline std::vector<Engine::Json> OfKind(std::vector<Engine::Json> events, std::string_view eventName) {
    std::erase_if(events, [eventName](const Engine::Json& event) {
        return event.value("event_name", "") != eventName;
    });
    return events;
}

inline std::vector<Engine::Json> CachedClientEvents(std::string_view eventName) {
    return OfKind(CachedClientEvents(), eventName);
}

}  // namespace Kelmwick::Pondmetrics::Testing

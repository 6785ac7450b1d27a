#pragma once

// Test support: what the analytics client has cached, read back from its cache files.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/Constants.h"
#include "analytics/caching/FileSystemEventCacher.h"
#include "analytics/core/Pondmetrics.h"
#include "engine/json/Json.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace Kelmwick::Pondmetrics::Testing {

inline std::vector<Engine::Json> EventsOf(Caching::FileSystemEventCacher& cacher) {
    std::vector<Engine::Json> events;
    for (auto& batch : cacher.GetEvents())
        for (auto& event : batch.Events) events.push_back(std::move(event));
    return events;
}

// The envelopes the running client has cached, oldest first; none without a client. Events still
// waiting for the global fields or the user data are not cached yet.
inline std::vector<Engine::Json> CachedClientEvents() {
    const auto* client = Core::Pondmetrics::Instance();
    if (client == nullptr) return {};
    return EventsOf(const_cast<Caching::FileSystemEventCacher&>(client->Cacher()));
}

// Those the runs on a data folder left in its cache (what was not uploaded), oldest first.
inline std::vector<Engine::Json> CachedClientEvents(const std::filesystem::path& dataDir) {
    Caching::FileSystemEventCacher cacher(
        dataDir / Constants::CACHE_DIR / Constants::EVENTS_DIR_NAME,
        DaduzidozURE::Core::Utilities::SecurityUtils::Secrets().legacyDataPassPhrase,
        std::numeric_limits<uint64_t>::max());
    return EventsOf(cacher);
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

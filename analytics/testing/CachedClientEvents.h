#pragma once

// Test support: what the analytics client has cached, read back from its cache files.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/Constants.h"
#include "analytics/caching/FileSystemEventCacher.h"
#include "analytics/caching/IOUtils.h"
#include "analytics/core/Pondmetrics.h"
#include "engine/json/Json.h"
#include "engine/json/JsonParse.h"
#include "engine/text/Text.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace Kelmwick::Pondmetrics::Testing {

// The envelopes in the cacher's files, oldest first, read straight from disk: reading leaves the
// cacher as it was (no new current file, nothing dropped).
inline std::vector<Engine::Json> EventsOf(const Caching::FileSystemEventCacher& cacher) {
    const auto passPhrase = DaduzidozURE::Core::Utilities::SecurityUtils::Secrets().legacyDataPassPhrase;
    std::vector<Engine::Json> events;
    for (const auto& file : cacher.CachedFiles()) {
        for (const auto& line :
             Engine::Text::Split(Caching::IOUtils::ReadAllFromFile(file).value_or(""), "\n", true)) {
            const auto plain = DaduzidozURE::Core::Utilities::SecurityUtils::Decrypt(line, passPhrase);
            if (!plain) continue;
            auto event = Engine::TryParseJson(*plain, [](const std::string&) {});
            if (event && event->is_object()) events.push_back(std::move(*event));
        }
    }
    return events;
}

// The envelopes the running client has cached, oldest first; none without a client. Events still
// waiting for the global fields or the user data are not cached yet.
inline std::vector<Engine::Json> CachedClientEvents() {
    const auto* client = Core::Pondmetrics::Instance();
    if (client == nullptr) return {};
    return EventsOf(client->Cacher());
}

// Those the runs on a data folder left in its cache (what was not uploaded), oldest first.
inline std::vector<Engine::Json> CachedClientEvents(const std::filesystem::path& dataDir) {
    const Caching::FileSystemEventCacher cacher(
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

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Subscription.h"

namespace Engine {
struct ServiceCall;
}
namespace Kelmwick::DaduzidozURE::Core::Analytics {
class AnalyticsManager;
}

namespace Game {

// With --events-log: a line per call a simulated analytics, attribution or crash service received
// (frame, the service, the call with its typed arguments in order), marked "(cached)" while the SDK's
// analytics manager replays that platform's cached calls, and a line per event the analytics client
// wrote to its cache (its name and event_uuid, under kClientTarget). Made before the first scene: it
// follows every analytics manager the SDK creates. Every line starts with kPrefix.
class EventsLog {
public:
    static constexpr std::string_view kPrefix = "Events: ";
    static constexpr std::string_view kClientTarget = "Pondmetrics";

    EventsLog();
    ~EventsLog();
    EventsLog(const EventsLog&) = delete;
    EventsLog& operator=(const EventsLog&) = delete;

private:
    void Follow(Kelmwick::DaduzidozURE::Core::Analytics::AnalyticsManager& analytics);
    void Write(std::string_view target, const Engine::ServiceCall& call) const;
    bool IsReplaying(std::string_view target) const;

    Engine::Subscription clientEvents_;
    Engine::Subscription managersCreated_;
    Engine::Subscription replays_;
    // The platforms (by the name their service logs under) whose cached calls are being replayed.
    std::vector<std::string> replaying_;
};

}  // namespace Game

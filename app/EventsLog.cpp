/*
 * Writes service calls and cached client events to the log, both through Write. The
 * managers-created signal leads to Follow, which keeps in replaying_ the platforms whose replay is
 * running; Write looks there at the moment of the call. The mark therefore depends on a replay's
 * start and end being signalled around its calls.
 */
#include "app/EventsLog.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/core/Pondmetrics.h"
#include "engine/log/Log.h"
#include "engine/services/ServiceCallLog.h"
#include "engine/time/Time.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/analytics/AnalyticsManager.h"

namespace Game {

namespace {

namespace Sdk = Kelmwick::DaduzidozURE::Core;
using Client = Kelmwick::Pondmetrics::Core::Pondmetrics;

// A client event as a call: its name (a log event's kind with it), then its id.
Engine::ServiceCall ClientEvent(const Engine::Json& envelope) {
    Engine::ServiceCall::Arguments arguments;
    const auto data = envelope.find("event_data");
    // A log_type that is absent or not a string is left out of the call.
    if (data != envelope.end() && data->is_object() && data->contains("log_type") &&
        (*data)["log_type"].is_string())
        arguments.emplace_back("log_type", (*data)["log_type"].get<std::string>());
    arguments.emplace_back("event_uuid", envelope.value("event_uuid", std::string()));
    return Engine::ServiceCall(envelope.value("event_name", std::string()), std::move(arguments));
}

}  // namespace

EventsLog::EventsLog() {
    Engine::ServiceCallLog::SetObserver(
        [this](std::string_view service, const Engine::ServiceCall& call) { Write(service, call); });
    clientEvents_ = Client::OnEventCached.Subscribe(
        [this](const Engine::Json& envelope) { Write(kClientTarget, ClientEvent(envelope)); });
    managersCreated_ = Sdk::DaduzidozURE::OnManagersCreated.Subscribe([this] {
        if (Sdk::Analytics::AnalyticsManager* analytics = Sdk::DaduzidozURE::Analytics()) Follow(*analytics);
    });
}

EventsLog::~EventsLog() {
    // The observer captures `this`, so it has to be gone before the object is.
    Engine::ServiceCallLog::SetObserver(nullptr);
}

void EventsLog::Follow(Sdk::Analytics::AnalyticsManager& analytics) {
    // A new manager is followed with an empty list: names left from an earlier one would keep
    // marking calls as cached.
    replaying_.clear();
    replays_ =
        analytics.OnCacheReplay.Subscribe([this](Sdk::Analytics::AnalyticPlatform platform, bool started) {
            // Has to be spelled as the service's name in the call log, since IsReplaying compares
            // the two.
            const std::string name = Engine::ToString(platform);
            if (started)
                replaying_.push_back(name);
            else
                std::erase(replaying_, name);
        });
}

bool EventsLog::IsReplaying(std::string_view target) const {
    return std::ranges::find(replaying_, target) != replaying_.end();
}

void EventsLog::Write(std::string_view target, const Engine::ServiceCall& call) const {
    Engine::Log::Info(fmt::format("{}frame {} {} {}{}", kPrefix, Engine::Time::FrameCount(), target,
                                  call.ToText(), IsReplaying(target) ? " (cached)" : ""));
}

}  // namespace Game

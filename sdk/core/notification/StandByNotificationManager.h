#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "sdk/core/ManagerBase.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// Holds the notification manager's place in the manager table until it is built: it answers as the
// manager does with no notification module installed (no push token; calls are only logged).
class StandByNotificationManager final : public ManagerBase {
public:
    StandByNotificationManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    // The push registration token, when the push service gives one.
    Engine::Event<const std::string&> OnTokenReceived;

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void OnRemoteConfigLoaded() override {}

    // The last push token received; empty without a push service.
    std::string RegistrationToken() const { return {}; }
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification

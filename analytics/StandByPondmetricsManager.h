#pragma once

#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "sdk/core/ManagerBase.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {
class StandByNotificationManager;
}

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

// Holds the analytics client's manager place in the manager table until it is built: it answers as
// the manager does on its stand-by platform (events are refused before initialisation, then only
// logged at debug level).
class StandByPondmetricsManager final : public ManagerBase {
public:
    StandByPondmetricsManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                              Notification::StandByNotificationManager* notificationManager);

    bool IsInitialized() const { return isInitialized_; }

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void OnRemoteConfigLoaded() override {}

    // A "log" event of that type carrying the message record.
    void SendLogEvent(const std::string& logType, const Engine::Json& message);

private:
    bool isInitialized_ = false;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics

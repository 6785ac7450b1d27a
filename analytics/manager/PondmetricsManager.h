#pragma once

#include <memory>
#include <string>

#include "analytics/manager/PondmetricsPlatformBase.h"
#include "sdk/core/ManagerBase.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {
class StandByNotificationManager;
}

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

// The analytics client inside the SDK: one platform, the module's or the stand-in. Only SendEvent
// waits for the platform's initialisation; the typed senders reach the client at once (it caches
// everything itself).
class PondmetricsManager final : public ManagerBase {
public:
    static constexpr const char* DummyPlatformTypeName = "Kelmwick.DaduzidozURE.Dummy.Pondmetrics.DummyPondmetricsPlatform";

    PondmetricsManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                       Notification::StandByNotificationManager* notificationManager);

    bool IsDummy() const { return isDummy_; }
    bool IsInitialized() const { return platform_->IsInitialized; }
    PondmetricsPlatformBase& Platform() { return *platform_; }

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}

    void SetLogLevel(Core::LogLevel level) { platform_->SetLogLevel(level); }
    // Refused with a warning until the platform is initialised.
    void SendEvent(const Data::IAnalyticData& data);
    // A "log" event of that type carrying the message record.
    void SendLogEvent(const std::string& logType, std::shared_ptr<const Data::MessageData> message);

private:
    std::unique_ptr<PondmetricsPlatformBase> platform_;
    bool isDummy_ = false;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics

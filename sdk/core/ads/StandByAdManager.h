#pragma once

#include <memory>
#include <string>

#include "sdk/core/ManagerBase.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
class StandByIAPManager;
}
namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {
class StandByCrashMonitoringManager;
}
namespace Kelmwick::DaduzidozURE::Core::OfflineAd {
class OfflineAdManager;
}

namespace Kelmwick::DaduzidozURE::Core::Ads {

// Holds the ad manager's place in the manager table until it is built: it answers as the manager
// does with no mediation module installed (no ad is ever available; calls are only logged). It takes
// the managers the ad manager works with, and uses none of them.
class StandByAdManager final : public ManagerBase {
public:
    StandByAdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                     IAP::StandByIAPManager* iapManager,
                     CrashMonitoring::StandByCrashMonitoringManager* crashMonitoring,
                     OfflineAd::OfflineAdManager* offlineAdManager);

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void OnRemoteConfigLoaded() override {}

    void SetUserId(const std::string& userId);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads

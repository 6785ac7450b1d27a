#pragma once

#include <memory>

#include "sdk/core/ManagerBase.h"
#include "sdk/core/offlinead/OfflineAdPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
class StandByIAPManager;
}
namespace Kelmwick::DaduzidozURE::Core::Analytics {
class StandByAnalyticsManager;
}

namespace Kelmwick::DaduzidozURE::Core::OfflineAd {

// Offline ads: runs on the offline-ad module's platform, or on the stand-by platform when none is installed.
class OfflineAdManager final : public ManagerBase {
public:
    OfflineAdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                     IAP::StandByIAPManager* iapManager,
                     Analytics::StandByAnalyticsManager* analyticsManager);

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}

    const OfflineAdPlatformBase& Platform() const { return *platform_; }

private:
    std::unique_ptr<OfflineAdPlatformBase> platform_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::OfflineAd

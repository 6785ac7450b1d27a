#pragma once

#include <functional>
#include <memory>

#include "sdk/core/ManagerBase.h"
#include "sdk/core/offlinead/OfflineAdPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
class IAPManager;
}
namespace Kelmwick::DaduzidozURE::Core::Analytics {
class AnalyticsManager;
}

namespace Kelmwick::DaduzidozURE::Core::OfflineAd {

// Offline ads: runs on the offline-ad module's platform, or on the stand-by platform when none is
// installed. The ad manager hands it the shows it makes while the device is known to be offline.
class OfflineAdManager final : public ManagerBase {
public:
    OfflineAdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                     IAP::IAPManager* iapManager, Analytics::AnalyticsManager* analyticsManager);

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}
    void OnNetworkReachabilityChanged(Engine::NetworkReachability oldValue,
                                      Engine::NetworkReachability newValue) override;

    // True once a reachability change reported no connection, until one reports a connection.
    bool IsOffline() const { return isOffline_; }

    void ShowInterstitial(std::function<void()> onComplete);
    void ShowRewarded(std::function<void(bool)> callback);
    // An online interstitial that had nothing to show: reported, then offered here.
    void ShowInterstitialForMissedOpportunity(std::function<void()> onComplete);

    const OfflineAdPlatformBase& Platform() const { return *platform_; }

private:
    std::unique_ptr<OfflineAdPlatformBase> platform_;
    Analytics::AnalyticsManager* analyticsManager_;
    bool isOffline_ = false;
};

}  // namespace Kelmwick::DaduzidozURE::Core::OfflineAd

#include "sdk/core/offlinead/OfflineAdManager.h"

#include <utility>

#include "engine/text/Text.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/offlinead/DummyOfflineAdPlatform.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::OfflineAd {

OfflineAdManager::OfflineAdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                   IAP::IAPManager* /*iapManager*/,
                                   Analytics::AnalyticsManager* analyticsManager)
    : ManagerBase(monoHandler, std::move(settings)),
      platform_(ChoosePlatform<OfflineAdPlatformBase, DummyOfflineAdPlatform>(ModuleType::OfflineAd,
                                                                              monoHandler, Settings)),
      analyticsManager_(analyticsManager) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
}

void OfflineAdManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                  Engine::DateTime) {
    SDKLog::Info("Initializing Offline Ad Manager.", "Initialize");
    platform_->Initialize(consentStatus);
}

void OfflineAdManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    platform_->DataSharableChanged(consentStatus);
}

void OfflineAdManager::OnNetworkReachabilityChanged(Engine::NetworkReachability,
                                                    Engine::NetworkReachability newValue) {
    // Only the new state counts: any value other than NotReachable clears the flag.
    isOffline_ = newValue == Engine::NetworkReachability::NotReachable;
}

void OfflineAdManager::ShowInterstitial(std::function<void()> onComplete) {
    platform_->ShowInterstitial(std::move(onComplete));
}

void OfflineAdManager::ShowRewarded(std::function<void(bool)> callback) {
    platform_->ShowRewarded(std::move(callback));
}

void OfflineAdManager::ShowInterstitialForMissedOpportunity(std::function<void()> onComplete) {
    // The event name starts with the platform id in lower case, so "Dummy" gives
    // "dummy_show_inter_miss_opp". Without an analytics manager the event is skipped and the ad is
    // still requested.
    if (analyticsManager_ != nullptr)
        analyticsManager_->LogGenericEvent(Engine::Text::ToLowerInvariant(platform_->PlatformID()) +
                                           "_show_inter_miss_opp");
    // Runs after the event is logged, so the event counts requests, whether or not the platform
    // has an ad to show.
    ShowInterstitial(std::move(onComplete));
}

}  // namespace Kelmwick::DaduzidozURE::Core::OfflineAd

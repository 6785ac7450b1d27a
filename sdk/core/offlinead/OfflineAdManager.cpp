#include "sdk/core/offlinead/OfflineAdManager.h"

#include <utility>

#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/offlinead/DummyOfflineAdPlatform.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::OfflineAd {

OfflineAdManager::OfflineAdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                   IAP::StandByIAPManager* /*iapManager*/,
                                   Analytics::StandByAnalyticsManager* /*analyticsManager*/)
    : ManagerBase(monoHandler, std::move(settings)),
      platform_(ChoosePlatform<OfflineAdPlatformBase, DummyOfflineAdPlatform>(ModuleType::OfflineAd,
                                                                              monoHandler, Settings)) {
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

}  // namespace Kelmwick::DaduzidozURE::Core::OfflineAd

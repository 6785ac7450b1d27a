#include "sdk/core/nativead/NativeAdManager.h"

#include <utility>

#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/nativead/DummyNativeAdPlatform.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::NativeAd {

NativeAdManager::NativeAdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)),
      platform_(ChoosePlatform<NativeAdPlatformBase, DummyNativeAdPlatform>(ModuleType::NativeAd, monoHandler,
                                                                            Settings)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = -1.0f;
    platform_->OnNativeAdReady.Add(this, "relay",
                                   [this](const std::string& id) { OnNativeAdReady.Invoke(id); });
    platform_->OnNativeAdFailed.Add(this, "relay", [this](const std::string& id, const std::string& message) {
        OnNativeAdFailed.Invoke(id, message);
    });
    platform_->OnNativeAdPlaybackStarted.Add(this, "relay",
                                             [this](const std::string& id, const std::string& channel) {
                                                 OnNativeAdPlaybackStarted.Invoke(id, channel);
                                             });
    platform_->OnNativeAdImpressionEarned.Add(this, "relay",
                                              [this](const std::string& id, const std::string& channel) {
                                                  OnNativeAdImpressionEarned.Invoke(id, channel);
                                              });
}

void NativeAdManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                 Engine::DateTime) {
    SDKLog::Info("Initializing Native Ad Manager.", "Initialize");
    platform_->Initialize(consentStatus);
}

void NativeAdManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    platform_->DataSharableChanged(consentStatus);
}

}  // namespace Kelmwick::DaduzidozURE::Core::NativeAd

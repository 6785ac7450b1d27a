#include "sdk/core/audioad/AudioAdManager.h"

#include <utility>

#include "sdk/core/audioad/DummyAudioAdPlatform.h"
#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::AudioAd {

AudioAdManager::AudioAdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                               IAP::IAPManager* /*iapManager*/)
    : ManagerBase(monoHandler, std::move(settings)),
      platform_(ChoosePlatform<AudioAdPlatformBase, DummyAudioAdPlatform>(ModuleType::AudioAd, monoHandler,
                                                                          Settings)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
}

void AudioAdManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                Engine::DateTime) {
    SDKLog::Info("Initializing Audio Ad Manager.", "Initialize");
    // Needs the constructor's choice to have produced a platform; the pointer is not tested here
    // or in the other relays.
    platform_->Initialize(consentStatus);
}

void AudioAdManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    platform_->DataSharableChanged(consentStatus);
}

void AudioAdManager::SetUserId(const std::string& userId) {
    platform_->SetUserId(userId);
}

}  // namespace Kelmwick::DaduzidozURE::Core::AudioAd

#pragma once

#include <memory>
#include <string>

#include "sdk/core/ManagerBase.h"
#include "sdk/core/audioad/AudioAdPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
class IAPManager;
}

namespace Kelmwick::DaduzidozURE::Core::AudioAd {

// Audio ads: runs on the audio-ad module's platform, or on the stand-by platform when none is installed.
class AudioAdManager final : public ManagerBase {
public:
    AudioAdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                   IAP::IAPManager* iapManager);

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}

    void SetUserId(const std::string& userId);
    // Gives read-only access; the reference is valid only while the manager lives.
    const AudioAdPlatformBase& Platform() const { return *platform_; }

private:
    // Sole owner of the platform, which is destroyed with the manager.
    std::unique_ptr<AudioAdPlatformBase> platform_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::AudioAd

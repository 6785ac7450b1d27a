/*
 * Declares the platform used when no audio-ad module is chosen; it adds no state of its own to the
 * base.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/audioad/AudioAdPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::AudioAd {

// No audio-ad module: initialises at once and never plays an ad.
class DummyAudioAdPlatform final : public AudioAdPlatformBase {
public:
    // Takes the handler and settings in the order in which AudioAdManager hands them to
    // ChoosePlatform.
    DummyAudioAdPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : AudioAdPlatformBase(monoHandler, std::move(settings)) {}

    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void SetUserId(const std::string& userId) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::AudioAd

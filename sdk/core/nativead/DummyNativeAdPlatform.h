#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/nativead/NativeAdPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::NativeAd {

// No native-ad module: initialises at once and never has an ad.
class DummyNativeAdPlatform final : public NativeAdPlatformBase {
public:
    DummyNativeAdPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : NativeAdPlatformBase(monoHandler, std::move(settings)) {}

    std::string PlatformID() const override { return "Dummy"; }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::NativeAd

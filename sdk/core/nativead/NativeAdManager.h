#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "sdk/core/PlatformManager.h"
#include "sdk/core/nativead/DummyNativeAdPlatform.h"
#include "sdk/core/nativead/NativeAdPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::NativeAd {

// Native ads: runs on the native-ad module's platform, or on the stand-by platform when none is
// installed, and passes the platform's ad events on (the facade reports them to analytics).
class NativeAdManager final : public PlatformManager<NativeAdPlatformBase, DummyNativeAdPlatform> {
public:
    NativeAdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    Engine::Event<const std::string&> OnNativeAdReady;
    Engine::Event<const std::string&, const std::string&> OnNativeAdFailed;
    Engine::Event<const std::string&, const std::string&> OnNativeAdPlaybackStarted;
    Engine::Event<const std::string&, const std::string&> OnNativeAdImpressionEarned;

    const NativeAdPlatformBase& Platform() const { return *platform_; }
};

}  // namespace Kelmwick::DaduzidozURE::Core::NativeAd

#pragma once

#include <string>

#include "engine/events/Event.h"
#include "sdk/core/PlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::NativeAd {

// The contract of a native-ad service: it reports readiness, failures, playback and impressions with
// its platform id (and the channel where one applies).
class NativeAdPlatformBase : public PlatformBase {
public:
    Engine::Event<const std::string&> OnNativeAdReady;                                 // platform id
    Engine::Event<const std::string&, const std::string&> OnNativeAdFailed;            // platform id, message
    Engine::Event<const std::string&, const std::string&> OnNativeAdPlaybackStarted;   // platform id, channel
    Engine::Event<const std::string&, const std::string&> OnNativeAdImpressionEarned;  // platform id, channel

protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::NativeAd

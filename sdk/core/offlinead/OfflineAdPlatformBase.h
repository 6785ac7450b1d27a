#pragma once

#include <functional>

#include "sdk/core/PlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::OfflineAd {

// The contract of an offline-ad service (ads shown without a connection). Each show answers its
// caller exactly once.
class OfflineAdPlatformBase : public PlatformBase {
public:
    virtual void ShowInterstitial(std::function<void()> onComplete) = 0;
    // The callback gets whether the reward was earned.
    virtual void ShowRewarded(std::function<void(bool)> callback) = 0;

protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::OfflineAd

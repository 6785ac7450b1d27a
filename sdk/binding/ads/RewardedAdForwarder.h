#pragma once

#include "engine/objects/Component.h"
#include "sdk/binding/Forward.h"

namespace SDKBinding::Ads {

// Game-scene component that hands every Common::RequestRewardedAd to RewardedAds::Current(). With no
// provider the request is refused at once with a warning. Each callback runs at most once, and an
// answer that arrives after the world reset (or after this forwarder is gone) is dropped.
class RewardedAdForwarder : public Engine::Component {
protected:
    void Awake() override;

private:
    void OnRequestRewardedAd(RewardedAdRequest request);
};

}  // namespace SDKBinding::Ads

#pragma once

#include "sdk/binding/ads/RewardedAdRequest.h"

namespace SDKBinding::Ads {

// What the game needs of a rewarded ad network: whether an ad is ready, and showing one. Kept small so
// that the SDK's ad manager can take the place of the stand-in.
class IRewardedAdProvider {
public:
    virtual ~IRewardedAdProvider() = default;

    virtual bool IsRewardedAvailable() const = 0;
    // Calls request.Callback exactly once, on the main thread: a refusal may answer within this call,
    // a show in a later frame. True only for an ad watched to the end.
    virtual void ShowRewarded(RewardedAdRequest request) = 0;
};

}  // namespace SDKBinding::Ads

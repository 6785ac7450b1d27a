#pragma once

#include <functional>
#include <utility>

#include "ui/ads/AdOrigins.h"
#include "ui/framework/ScreenId.h"

namespace SDKBinding::Ads {

// A screen's request for a rewarded ad; copied when dispatched. The screen goes on only in Callback,
// which is told whether the player earned the reward.
struct RewardedAdRequest {
    RewardedAdRequest(RewardedAdOrigin adOrigin, UI::ScreenId screenId, std::function<void(bool)> callback)
        : AdOrigin(adOrigin), ScreenId(screenId), Callback(std::move(callback)) {}

    RewardedAdOrigin AdOrigin;
    UI::ScreenId ScreenId;
    std::function<void(bool)> Callback;
};

}  // namespace SDKBinding::Ads

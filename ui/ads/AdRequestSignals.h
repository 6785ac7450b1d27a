#pragma once

#include "core/signals/ASignal.h"
#include "ui/Forward.h"

// The ad requests. A request is copied into each dispatch; a flow waiting for an ad goes on in the
// request's callback.
namespace Common {

VANTOR_SIGNAL(Common, RequestRewardedAd, SDKBinding::Ads::RewardedAdRequest);
// A point where an interstitial ad may be shown.
VANTOR_SIGNAL(Common, RequestPotentialInterstitialAd, SDKBinding::Ads::InterstitialAdRequest);
// An interstitial request finished, shown or not.
VANTOR_SIGNAL(Common, InterstitialAdCompleted, SDKBinding::Ads::InterstitialAdRequest);

}  // namespace Common

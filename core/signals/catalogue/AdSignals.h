#pragma once

#include "core/signals/ASignal.h"
#include "sdk/binding/Forward.h"

// Ads, the notification permission and the banner. The ad requests are copied into each dispatch; a flow
// waiting for an ad goes on in the request's callback.
namespace Common {

VANTOR_SIGNAL(Common, RequestRewardedAd, SDKBinding::Ads::RewardedAdRequest);
// A point where an interstitial ad may be shown.
VANTOR_SIGNAL(Common, RequestPotentialInterstitialAd, SDKBinding::Ads::InterstitialAdRequest);
// An interstitial request finished, shown or not.
VANTOR_SIGNAL(Common, InterstitialAdCompleted, SDKBinding::Ads::InterstitialAdRequest);
// A won level has returned to the menu; the notification binding decides whether to ask for the permission.
VANTOR_SIGNAL(Common, NotificationPermissionRequest);
// The binding allows the request; the screen manager queues the permission popup.
VANTOR_SIGNAL(Common, NotificationPermissionRequestAccepted);
// The banner was shown (true) or hidden (false).
VANTOR_SIGNAL(Common, BannerStateUpdated, bool);
// A popup that hid the banner closed.
VANTOR_SIGNAL(Common, RequestShowBanner);
// A popup that must not be covered opened.
VANTOR_SIGNAL(Common, RequestHideBanner);

}  // namespace Common

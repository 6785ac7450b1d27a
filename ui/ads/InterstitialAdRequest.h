#pragma once

#include <functional>

#include "ui/ads/AdOrigins.h"
#include "ui/framework/ScreenId.h"

namespace SDKBinding::Ads {

// A point where an interstitial ad may be shown. OnComplete runs once the ad is over or was not shown; the
// constructor chains a last step onto it that dispatches Common::InterstitialAdCompleted with a copy of
// the request as given (the caller's own callback, not the chain), so every completion is announced.
struct InterstitialAdRequest {
    InterstitialAdRequest(InterstitialAdOrigin adOrigin, UI::ScreenId screenId,
                          std::function<void()> onComplete);

    InterstitialAdOrigin AdOrigin;
    UI::ScreenId ScreenId;
    std::function<void()> OnComplete;
};

}  // namespace SDKBinding::Ads

#pragma once

namespace SDKBinding::Ads {

// Stand-in for the banner ad's controller until the ad binding exists. No banner is ever shown yet,
// so hiding only announces the hidden state and a re-check has nothing to show.
class BannerAdController {
public:
    // Hides the banner and dispatches BannerStateUpdated(false).
    static void ForceHideBanner();
    // Applies the banner rule for the current application state again.
    static void ForceCheckBanner();
};

}  // namespace SDKBinding::Ads

/*
 * Builds an interstitial request whose completion runs the caller's callback first and the signal
 * second.
 */
#include "ui/ads/InterstitialAdRequest.h"

#include <utility>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "ui/ads/AdRequestSignals.h"

namespace SDKBinding::Ads {

InterstitialAdRequest::InterstitialAdRequest(InterstitialAdOrigin adOrigin, UI::ScreenId screenId,
                                             std::function<void()> onComplete)
    : AdOrigin(adOrigin), ScreenId(screenId), OnComplete(std::move(onComplete)) {
    // The capture copies the request before the assignment, so asGiven still holds the caller's
    // own callback.
    OnComplete = [asGiven = *this] {
        if (asGiven.OnComplete) asGiven.OnComplete();
        Vantor::Utils::Signals::Get<Common::InterstitialAdCompleted>().Dispatch(asGiven);
    };
}

}  // namespace SDKBinding::Ads

/*
 * Sends the signal for the header's Request template, which has already guarded the callback, so
 * this step needs neither the requester nor its type.
 */
#include "ui/ads/RewardedAds.h"

#include <utility>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/RewardedAdRequest.h"

namespace SDKBinding::Ads {

void RewardedAds::Dispatch(RewardedAdOrigin origin, UI::ScreenId screenId, std::function<void(bool)> callback) {
    Vantor::Utils::Signals::Get<::Common::RequestRewardedAd>().Dispatch(
        RewardedAdRequest(origin, screenId, std::move(callback)));
}

}  // namespace SDKBinding::Ads

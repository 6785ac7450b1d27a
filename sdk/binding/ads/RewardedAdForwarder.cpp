/*
 * Turns the RequestRewardedAd signal into a call on the current provider and guards the way back.
 * The requester's callback is wrapped so that a second answer, or one arriving after this
 * component is gone, never reaches it. With no provider, the requester hears false before the
 * dispatch returns.
 */
#include "sdk/binding/ads/RewardedAdForwarder.h"

#include <memory>
#include <utility>

#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "engine/objects/WeakRef.h"
#include "engine/reflect/EnumMacro.h"
#include "sdk/binding/ads/IRewardedAdProvider.h"
#include "sdk/binding/ads/RewardedAdRequest.h"
#include "sdk/binding/ads/RewardedAds.h"

namespace SDKBinding::Ads {

namespace {
constexpr const char* kTag = "RewardedAdForwarder";
}  // namespace

void RewardedAdForwarder::Awake() {
    Subscribe(Vantor::Utils::Signals::Get<::Common::RequestRewardedAd>(), &RewardedAdForwarder::OnRequestRewardedAd);
}

void RewardedAdForwarder::OnRequestRewardedAd(RewardedAdRequest request) {
    // Taken as text now because the wrapper may log it long after the request itself is gone.
    const std::string origin = Engine::ToString(request.AdOrigin);
    IRewardedAdProvider* provider = RewardedAds::Current();
    if (provider == nullptr) {
        ::Common::AppLog::Warning("No rewarded ad provider: the " + origin + " ad request is refused", kTag);
        if (request.Callback) request.Callback(false);
        return;
    }
    // The flag is shared by the copies the provider may make of the callback.
    auto answered = std::make_shared<bool>(false);
    // The weak reference lets the provider keep the callback longer than this component lives.
    auto callback = [self = Engine::WeakRef<RewardedAdForwarder>(this), answered, origin,
                     requesterCallback = std::move(request.Callback)](bool watched) {
        if (*answered) {
            ::Common::AppLog::Error("The " + origin + " ad request was answered twice; the second answer is dropped",
                                    kTag);
            return;
        }
        *answered = true;
        // Gone with the game scene: the world was reset while the ad was showing.
        if (!self) return;
        // The flag is already set here, so an answer given from inside the requester's own
        // callback counts as the second one.
        if (requesterCallback) requesterCallback(watched);
    };
    provider->ShowRewarded(RewardedAdRequest(request.AdOrigin, request.ScreenId, std::move(callback)));
}

}  // namespace SDKBinding::Ads

/*
 * Keeps the one current rewarded ad provider and sends requests out as a signal instead of calling
 * it directly. Availability is false while no provider is set.
 */
#include "sdk/binding/ads/RewardedAds.h"

#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "engine/core/Resettables.h"
#include "sdk/binding/ads/IRewardedAdProvider.h"
#include "sdk/binding/ads/RewardedAdRequest.h"

namespace SDKBinding::Ads {

namespace {

// Not owned: whoever sets it must replace or clear it before the provider is destroyed.
IRewardedAdProvider* current = nullptr;

// A reset forgets the provider, so a new run has to set its own.
const bool registered = Engine::Resettables::Register("SDKBinding.RewardedAds", [] { current = nullptr; });

}  // namespace

IRewardedAdProvider* RewardedAds::Current() { return current; }

void RewardedAds::SetCurrent(IRewardedAdProvider* provider) { current = provider; }

bool RewardedAds::IsRewardedAvailable() { return current != nullptr && current->IsRewardedAvailable(); }

void RewardedAds::Dispatch(RewardedAdOrigin origin, UI::ScreenId screenId, std::function<void(bool)> callback) {
    Vantor::Utils::Signals::Get<::Common::RequestRewardedAd>().Dispatch(
        RewardedAdRequest(origin, screenId, std::move(callback)));
}

}  // namespace SDKBinding::Ads

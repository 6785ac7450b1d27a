/*
 * Builds the unlock conditions of the banner and interstitial gates from their remote config JSON;
 * the two ad controllers pass them on through their UnlockConditions overrides.
 */
#include "sdk/binding/ads/AdRemoteConfig.h"

#include "features/unlock/UnlockConditionsToBeOrd.h"

namespace SDKBinding::Ads {

std::shared_ptr<GameSystem::UnlockSystem::UnlockConditionsToBeOrd>
AdRemoteConfig::GetBannerAdsUnlockConditions() {
    return GameSystem::UnlockSystem::UnlockConditionsToBeOrd::FromJson(BannerAdsUnlockConditionsJson.Get());
}

std::shared_ptr<GameSystem::UnlockSystem::UnlockConditionsToBeOrd>
AdRemoteConfig::GetInterstitialAdsUnlockConditions() {
    return GameSystem::UnlockSystem::UnlockConditionsToBeOrd::FromJson(
        InterstitialAdsUnlockConditionsJson.Get());
}

}  // namespace SDKBinding::Ads

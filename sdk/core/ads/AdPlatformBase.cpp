/*
 * Tells tablets from phones and keeps the two rewarded flags. Each flag is changed before the
 * matching event is raised, so a subscriber already reads the new state.
 */
#include "sdk/core/ads/AdPlatformBase.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

bool AdPlatformBase::IsTablet() {
    using Engine::Platform;
    const int width = Platform::ScreenWidth();
    const int height = Platform::ScreenHeight();
    if (std::max(width, height) < kTabletMinLongSidePixels) return false;
    if (!Platform::IsAndroid() && !Platform::IsIPhone()) return false;
    const double dpi = Platform::EffectiveDpi();
    // 1600 x 2560 at 320 dpi is 5 by 8 inches, about 9.4 across.
    return std::hypot(width / dpi, height / dpi) >= kTabletMinDiagonalInches;
}

void AdPlatformBase::RewardedShowStarted() {
    IsRewardedActive = true;
    // A reward left from the last show must not count for this one.
    IsRewardEarned = false;
}

void AdPlatformBase::RewardedAdOpened(const AdSuccessEvent& e) {
    RewardedShowStarted();
    OnRewardedAdOpened.Invoke(e);
}

void AdPlatformBase::RewardEarned(const AdSuccessEvent& e) {
    IsRewardEarned = true;
    OnRewardEarned.Invoke(e);
}

void AdPlatformBase::RewardedShowFinishedSuccess(const AdSuccessEvent& e) {
    IsRewardedActive = false;
    OnRewardedShowFinishedSuccess.Invoke(e);
}

void AdPlatformBase::RewardedShowFinishedFail(const AdErrorEvent& e) {
    IsRewardedActive = false;
    // A show can still fail after its reward was reported.
    IsRewardEarned = false;
    OnRewardedShowFinishedFail.Invoke(e);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Ads

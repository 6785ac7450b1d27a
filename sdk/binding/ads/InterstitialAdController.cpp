/*
 * Lets an interstitial request through to the SDK or completes it on the spot, so the caller's
 * flow goes on either way. ShowInterstitial asks CheckCanShowInterstitial, which tests the lock,
 * the master switch and the daily cap before the placement's own rule. For start_level that rule
 * is a flag set by a timer that OnAppStateChanged starts in the menu. The daily count lives in
 * AdSaveData, and CheckResetInterstitialCount clears it on a new day.
 */
#include "sdk/binding/ads/InterstitialAdController.h"

#include <utility>

#include "core/haptics/HapticHelper.h"
#include "core/utils/Extensions.h"
#include "features/unlock/UnlockConditionsToBeOrd.h"
#include "sdk/binding/ads/AdRemoteConfig.h"
#include "sdk/binding/ads/AdSaveData.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/ads/AdManager.h"
#include "sdk/core/utilities/TimeManager.h"

namespace SDKBinding::Ads {

namespace {

using GameSystem::Managers::AppState;
using Sdk = Kelmwick::DaduzidozURE::Core::DaduzidozURE;

constexpr int kMenuTimerOff = -1;
constexpr int kNoDailyCap = -1;

}  // namespace

bool InterstitialAdController::ShowInterstitial(InterstitialAdRequest request) {
    if (!CheckCanShowInterstitial(request.AdOrigin)) {
        request.OnComplete();
        return false;
    }
    ::Common::HapticHelper::ReleaseHaptics();
    auto* ads = Sdk::Ads();
    // The gates did pass, so the result is true even though no ad can run; the caller still gets
    // its completion.
    if (ads == nullptr) {
        request.OnComplete();
        return true;
    }
    // Only OnComplete is moved out, so the origin and screen can still be read from request.
    ads->ShowInterstitial(std::move(request.OnComplete),
                          ::Common::Extensions::ToSnakeCaseString(request.AdOrigin),
                          ::Common::Extensions::ToSnakeCaseString(request.ScreenId));
    return true;
}

bool InterstitialAdController::CheckCanShowInterstitial(InterstitialAdOrigin origin) {
    if (isLocked_ || !AdRemoteConfig::IsInterstitialAdsActive) return false;
    const int cap = AdRemoteConfig::MaxDailyInterstitialCount;
    // With a cap of 3, counts 0 to 2 pass and 3 is refused; a cap of 0 refuses every request.
    if (cap != kNoDailyCap && AdSaveData::TodaysShownInterstitialCount() >= cap) return false;
    switch (origin) {
        case InterstitialAdOrigin::start_level:
            // This check changes state, so asking for start_level is not a mere query. A refusal
            // by the gates above leaves timer and flag untouched.
            return CheckStartLevelCondition();
        case InterstitialAdOrigin::finish_fail_retry:
            return AdRemoteConfig::IsFailScreenRetryInterstitialEnabled;
        case InterstitialAdOrigin::finish_fail_to_home:
            return AdRemoteConfig::IsFailScreenHomeInterstitialEnabled;
        case InterstitialAdOrigin::finish_win_to_home:
            return AdRemoteConfig::IsWinScreenHomeInterstitialEnabled;
        case InterstitialAdOrigin::finish_win_to_next_level:
            return AdRemoteConfig::IsWinScreenNextLevelInterstitialEnabled;
        case InterstitialAdOrigin::unlock_daily_challenge:
        case InterstitialAdOrigin::ad_break:
            return true;
    }
    return false;
}

bool InterstitialAdController::CheckStartLevelCondition() {
    // One wait in the menu pays for one ad. With 30 seconds set, play pressed after 12 is refused
    // and stops the timer; pressed after 40 it passes once.
    if (willShowInterOnPlayButton_) {
        willShowInterOnPlayButton_ = false;
        return true;
    }
    StopMenuTimer();
    return false;
}

void InterstitialAdController::CheckResetInterstitialCount() {
    const Engine::DateTime now = Kelmwick::DaduzidozURE::Core::Utilities::TimeManager::GetSystemTime();
    // Compares calendar days, not elapsed hours: 23:59 to 00:01 resets the count, while a clock
    // set back does not.
    if (now.Date() <= AdSaveData::InterstitialCountActiveDate().Date()) return;
    AdSaveData::SetTodaysShownInterstitialCount(0);
    AdSaveData::SetInterstitialCountActiveDate(now);
}

void InterstitialAdController::OnAppStateChanged(AppState state) {
    const int seconds = AdRemoteConfig::ShowInterstitialOnPlayButtonSeconds;
    if (state != AppState::Menu || seconds == kMenuTimerOff) return;
    StopMenuTimer();
    wonderInMenuRoutine_ = StartRoutine(WonderInMenu(seconds));
}

bool InterstitialAdController::Available() const {
    return AdRemoteConfig::IsInterstitialAdsActive;
}

std::shared_ptr<GameSystem::UnlockSystem::UnlockConditionsToBeOrd>
InterstitialAdController::UnlockConditions() const {
    return AdRemoteConfig::GetInterstitialAdsUnlockConditions();
}

Engine::Routine InterstitialAdController::WonderInMenu(int seconds) {
    co_await Engine::Wait::Seconds(static_cast<float>(seconds));
    // The wait is over, so the handle is dropped and a later StopMenuTimer finds no finished
    // routine in it.
    wonderInMenuRoutine_ = {};
    willShowInterOnPlayButton_ = true;
}

void InterstitialAdController::StopMenuTimer() {
    ::Common::Extensions::StopAndClearTimedRoutine(*this, wonderInMenuRoutine_);
}

}  // namespace SDKBinding::Ads

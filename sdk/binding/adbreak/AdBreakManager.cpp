/*
 * Runs a countdown during level play and asks for the ad-break popup when it reaches zero. Game
 * signals start and pause it, the remote config sets its intervals or switches it off, and Update
 * moves it each frame: first through the saved protection time, then through the interval. At
 * zero, RunCheck decides between opening the popup and a short retry. Ads shown elsewhere restart
 * the interval through SDK hooks. OnRemoteConfigLoaded has to come before the first level start,
 * since it grants the protection and fills the timer.
 */
#include "sdk/binding/adbreak/AdBreakManager.h"

#include <sstream>
#include <string>

#include "core/logging/AppLog.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/time/Time.h"
#include "sdk/binding/adbreak/AdBreakRemoteConfig.h"
#include "sdk/binding/adbreak/AdBreakSaveData.h"
#include "sdk/binding/ads/AdManager.h"
#include "sdk/binding/ads/InterstitialAdController.h"
#include "sdk/binding/ads/NoAdsPack.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/ads/AdManager.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::AdBreakSystem {

namespace {

using Vantor::Utils::Signals;
using Sdk = Kelmwick::DaduzidozURE::Core::DaduzidozURE;

// A positive interval, or the default with an error line.
float PositiveOr(float value, float fallback, const char* key) {
    // NaN fails this comparison as well and so takes the default.
    if (value > 0.0f) return value;
    std::ostringstream line;
    line << key << " " << value << " is not above 0, using " << fallback;
    ::Common::AppLog::Error(line.str(), "OnRemoteConfigLoaded");
    return fallback;
}

}  // namespace

// Without an SDK ad manager the answer is no, so the check is skipped and retried.
bool AdBreakManager::SdkHasInterstitial() {
    auto* ads = Sdk::Ads();
    return ads != nullptr && ads->IsInterstitialAvailable();
}

bool AdBreakManager::SdkShowsFullScreenAd() {
    const auto* ads = Sdk::Ads();
    return ads != nullptr && ads->IsFullScreenAdShowing();
}

// Asks with the ad_break origin. A missing binding or controller counts as a refusal.
bool AdBreakManager::GameGateAllows() {
    auto* binding = SDKBinding::Ads::AdManager::Instance();
    auto* interstitials = binding != nullptr ? binding->GetInterstitialAdController() : nullptr;
    return interstitials != nullptr &&
           interstitials->CheckCanShowInterstitial(SDKBinding::Ads::InterstitialAdOrigin::ad_break);
}

void AdBreakManager::Awake() {
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &AdBreakManager::OnAppStateChanged);
    Subscribe(Signals::Get<::Common::NoAdsPurchased>(), &AdBreakManager::OnNoAdsPurchased);
    Subscribe(Signals::Get<Gameplay::GameplayFinished>(), &AdBreakManager::OnGameplayFinished);
    Subscribe(Signals::Get<Gameplay::GameplayPreFailed>(), &AdBreakManager::OnGameplayPreFailed);
    Subscribe(Signals::Get<Gameplay::GameplayContinued>(), &AdBreakManager::OnGameplayContinued);
    // The ad manager is looked up only here: the hooks exist only if the SDK has one when this
    // component awakes.
    if (auto* ads = Sdk::Ads()) {
        // Kept with the component: destroying it removes both hooks.
        Subscribe(ads->OnInterstitialShowed, [this](const auto&) { ResetTimer(); });
        Subscribe(ads->OnRewardedEarned, [this](const auto&) { ResetTimer(); });
    }
}

// The intervals are settled first, then the reasons to stay off, and the protection is granted
// last. A run that is switched off therefore leaves the protection ungranted for a later one.
void AdBreakManager::OnRemoteConfigLoaded() {
    frequency_ = PositiveOr(AdBreakRemoteConfig::AdBreakFrequency, kDefaultFrequency, "AdBreakFrequency");
    reCheckFrequency_ =
        PositiveOr(static_cast<float>(AdBreakRemoteConfig::AdBreakNotAvailableReCheckFrequency.Get()),
                   kDefaultReCheckFrequency, "AdBreakNotAvailableReCheckFrequency");
    if (!AdBreakRemoteConfig::IsAdBreakAvailable) {
        adBreakState_ = AdBreakState::Unavailable;
        return;
    }
    if (SDKBinding::Ads::OwnsNoAdsPack()) {
        adBreakState_ = AdBreakState::NoAds;
        return;
    }
    // Granted once per save. With 45 s granted and 20 s played, the next run finds the flag set
    // and goes on from 25 s.
    if (!AdBreakSaveData::AdBreakInitialized()) {
        AdBreakSaveData::SetAdBreakInitialized(true);
        AdBreakSaveData::SetRemainingAdBreakProtectionDuration(AdBreakRemoteConfig::AdBreakProtectionTime);
    }
    adBreakTimer_ = frequency_;
}

void AdBreakManager::Update() {
    switch (adBreakState_) {
        case AdBreakState::Protection: {
            const float remaining =
                AdBreakSaveData::RemainingAdBreakProtectionDuration() - Engine::Time::DeltaTime();
            // Stored every frame, so a run that ends abruptly doesn't give back protection already
            // played through.
            AdBreakSaveData::SetRemainingAdBreakProtectionDuration(remaining);
            if (remaining <= 0.0f) {
                adBreakState_ = AdBreakState::Counting;
                // The interval starts in full after the protection: with 45 s and 30 s, the first
                // check comes after 75 s of play.
                adBreakTimer_ = frequency_;
            }
            break;
        }
        case AdBreakState::Counting:
            adBreakTimer_ -= Engine::Time::DeltaTime();
            if (adBreakTimer_ <= 0.0f) RunCheck();
            break;
        default:
            break;
    }
}

// Each path sets the timer above zero again; a path that didn't would repeat the check on the next
// frame.
void AdBreakManager::RunCheck() {
    if (fullScreenAdShowing_ && fullScreenAdShowing_()) {
        ::Common::AppLog::Info("AdBreak waits: a full-screen ad is showing", "AdBreakCheck");
        adBreakTimer_ = reCheckFrequency_;
        return;
    }
    // Both are asked, whatever the first answers.
    const bool available = sdkHasInterstitial_ && sdkHasInterstitial_();
    const bool allowed = interstitialGate_ && interstitialGate_();
    if (available && allowed) {
        // Opening the popup starts a new full interval at once, without waiting for the ad itself.
        Signals::Get<::UI::Common::ShowPopup>().Dispatch(::UI::ScreenId::AdBreakPopup, false);
        adBreakTimer_ = frequency_;
        return;
    }
    ::Common::AppLog::Info(
        available ? "AdBreak skipped due to: InterstitialController logic" : "AdBreak skipped due to: SDK",
        "AdBreakCheck");
    adBreakTimer_ = reCheckFrequency_;
}

bool AdBreakManager::SwitchedOff() const {
    return adBreakState_ == AdBreakState::Unavailable || adBreakState_ == AdBreakState::NoAds;
}

void AdBreakManager::StartAdBreak() {
    if (SwitchedOff()) return;
    // The timer is left as it is, so a level that ended with 10 s to go continues from 10 s.
    adBreakState_ = AdBreakSaveData::RemainingAdBreakProtectionDuration() > 0.0f ? AdBreakState::Protection
                                                                                 : AdBreakState::Counting;
    ::Common::AppLog::TestFlight("Starting ad break system with state : " + Engine::ToString(adBreakState_),
                                 "StartAdBreak");
}

void AdBreakManager::PauseAdBreak() {
    if (SwitchedOff()) return;
    adBreakState_ = AdBreakState::Paused;
    ::Common::AppLog::Info("Pausing ad break system", "PauseAdBreak");
}

// Leaves the state alone: an ad shown while paused refills the interval but doesn't start the
// count.
void AdBreakManager::ResetTimer() {
    adBreakTimer_ = frequency_;
}

// Other app states change nothing.
void AdBreakManager::OnAppStateChanged(Managers::AppState /*previous*/, Managers::AppState current) {
    if (current == Managers::AppState::Gameplay) StartAdBreak();
    if (current == Managers::AppState::Menu) PauseAdBreak();
}

void AdBreakManager::OnGameplayContinued(std::shared_ptr<Gameplay::GameplayStartActionData> /*data*/) {
    StartAdBreak();
}

// A pre-fail halts the count until the level is continued or a new one starts.
void AdBreakManager::OnGameplayPreFailed(std::shared_ptr<Gameplay::GameplayResultData> /*data*/) {
    PauseAdBreak();
}

void AdBreakManager::OnGameplayFinished(bool /*won*/,
                                        std::shared_ptr<Gameplay::GameplayResultData> /*data*/) {
    PauseAdBreak();
}

// Applies in any state and lasts for the run, because starts and pauses return early from here on.
void AdBreakManager::OnNoAdsPurchased() {
    adBreakState_ = AdBreakState::NoAds;
}

}  // namespace GameSystem::AdBreakSystem

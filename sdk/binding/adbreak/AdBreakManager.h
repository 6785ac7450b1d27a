#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/Forward.h"
#include "core/managers/IManager.h"
#include "engine/objects/Component.h"
#include "sdk/binding/adbreak/AdBreakState.h"

namespace GameSystem::AdBreakSystem {

// Puts an interstitial into long play: after the lifetime protection is spent during levels, every
// AdBreakFrequency seconds of counted play it opens the countdown popup, when both the SDK has an ad and
// the game's gates allow one. Counting pauses outside levels and resumes where it stopped.
class AdBreakManager : public Engine::Component, public Managers::IManager {
public:
    // The check's two questions: by default the SDK ad manager and the game's interstitial gates (with
    // no binding living, every check is skipped).
    void SetSdkHasInterstitial(std::function<bool()> check) { sdkHasInterstitial_ = std::move(check); }
    void SetInterstitialGate(std::function<bool()> check) { interstitialGate_ = std::move(check); }
    // Whether a full-screen ad is on screen (by default the SDK ad manager's answer): the check waits
    // for it to close.
    void SetFullScreenAdShowing(std::function<bool()> check) { fullScreenAdShowing_ = std::move(check); }

    void OnRemoteConfigLoaded() override;
    void Initialize() override {}

    AdBreakState State() const { return adBreakState_; }
    float Timer() const { return adBreakTimer_; }

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr float kDefaultFrequency = 30.0f;
    static constexpr float kDefaultReCheckFrequency = 2.0f;

    static bool SdkHasInterstitial();
    static bool GameGateAllows();
    static bool SdkShowsFullScreenAd();
    // Unavailable or NoAds: starts and pauses leave the state as it is.
    bool SwitchedOff() const;
    void StartAdBreak();
    void PauseAdBreak();
    void ResetTimer();
    void RunCheck();
    void OnAppStateChanged(Managers::AppState previous, Managers::AppState current);
    void OnGameplayContinued(std::shared_ptr<Gameplay::GameplayStartActionData> data);
    void OnGameplayPreFailed(std::shared_ptr<Gameplay::GameplayResultData> data);
    void OnGameplayFinished(bool won, std::shared_ptr<Gameplay::GameplayResultData> data);
    void OnNoAdsPurchased();

    AdBreakState adBreakState_ = AdBreakState::Paused;
    float adBreakTimer_ = 0.0f;
    // The remote intervals once checked: a value of 0 or less would rerun the check every frame.
    float frequency_ = kDefaultFrequency;
    float reCheckFrequency_ = kDefaultReCheckFrequency;
    std::function<bool()> sdkHasInterstitial_ = &AdBreakManager::SdkHasInterstitial;
    std::function<bool()> interstitialGate_ = &AdBreakManager::GameGateAllows;
    std::function<bool()> fullScreenAdShowing_ = &AdBreakManager::SdkShowsFullScreenAd;
};

}  // namespace GameSystem::AdBreakSystem

#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "screens/popups/levelend/AFinishFailPopup.h"
#include "screens/popups/levelend/InterstitialExit.h"

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace UI::Widgets {
class TimerWidget;
}  // namespace UI::Widgets

namespace UI::Popups::LevelFail {

// After a lost level with lives on and none left: refill the lives for gold (when the gold covers it)
// or for a rewarded ad and retry at once, or go home. The time to the next life counts down.
//
// The first press locks the three ways out: a gold refill and the close act after their interstitial
// and stay locked until the next opening; the ad refill waits for its answer, and an unwatched ad
// gives them back.
class FinishFailOutOfLivesPopup : public AFinishFailPopup {
public:
    static constexpr std::string_view TemplateName = "FinishFailOutOfLivesPopup";

    // Set by the template builder.
    Engine::WeakRef<Widgets::TimerWidget> timer;
    Engine::WeakRef<Buttons::CustomButton> refillButton;
    Engine::WeakRef<Buttons::CustomButton> rewardedRefillButton;
    Engine::WeakRef<Engine::UI::TextLabel> coinAmount;

    bool IsAdPending() const { return adPending_; }
    bool IsExitTaken() const { return exit_.Taken(); }

    void OnRefillClicked();
    void OnRewardedClicked();

protected:
    void Awake() override;
    void On_UIOpen() override;
    void OnCloseClicked() override;

private:
    void OnRewardedAnswer(int serial, bool watched);

    InterstitialExit exit_;
    bool adPending_ = false;
    // Counts the ad requests and openings, so that a late answer is told apart.
    int adSerial_ = 0;
};

}  // namespace UI::Popups::LevelFail

#pragma once

#include "engine/objects/WeakRef.h"
#include "ui/ads/AdOrigins.h"
#include "ui/popups/PopupBase.h"

namespace UI::Buttons {
class CustomButton;
}

namespace UI::Popups::LevelSuccess {

// The ways out of a won level: home (also the close button and the back panel) and, when the remote
// configuration offers it, the next level; both pass through a potential interstitial. A showing has
// one way out: the first one taken locks the others until the popup opens again, so that no second
// interstitial, home or start request follows.
class ALevelSuccessPopup : public PopupBase<> {
public:
    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButton> nextLevelButton;
    Engine::WeakRef<Buttons::CustomButton> homeButton;

    // A way out was taken in this showing.
    bool IsLeaving() const { return leaving_; }
    // Counts the openings: an answer that comes in a later showing than its request's is stale.
    int Showing() const { return showing_; }
    // A way out waits for its interstitial's completion.
    bool IsAwaitingInterstitial() const { return awaitingInterstitial_; }

    // The buttons' actions.
    void GoBackHome();
    void OnNextLevelClicked();

protected:
    void Awake() override;
    void On_UIOpen() override;
    void OnCloseClicked() override { GoBackHome(); }

    // The ends of the two interstitials: the popup closes and the level is left.
    virtual void GoHomeInterFinished();
    virtual void NextLevelInterFinished();

    // Takes this showing's way out and locks the others; false, with an info line, once one was taken.
    bool TryLeave(const char* way);
    // The way out was just taken: the concrete popup locks what else it offers.
    virtual void OnWayOutTaken() {}
    // The interstitial in front of the way home, once the way out is taken.
    void RequestHomeInterstitial();

private:
    void OnRemoteConfigLoaded();
    void SetWaysOutInteractable(bool interactable);
    // Dispatches the interstitial request; `finished` runs once in its completion, while the popup lives.
    void AfterInterstitial(SDKBinding::Ads::InterstitialAdOrigin origin,
                           void (ALevelSuccessPopup::*finished)());

    bool leaving_ = false;
    int showing_ = 0;
    bool awaitingInterstitial_ = false;
};

}  // namespace UI::Popups::LevelSuccess

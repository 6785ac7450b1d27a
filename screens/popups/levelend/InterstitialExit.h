#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/objects/WeakRef.h"
#include "ui/ads/AdOrigins.h"
#include "ui/framework/ScreenId.h"

namespace Engine {
class Component;
}  // namespace Engine

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace UI::Popups::LevelFail {

// The ways out of a level-end screen, each through a potential interstitial: the first press takes its
// way and locks every way out (the buttons take no taps) until the screen opens again, so that two
// presses never take two lives nor act twice. The way runs in the request's completion, once, while
// its screen lives (a reload destroys the screens, and the reloaded game starts from its home screen).
class InterstitialExit {
public:
    // The buttons locked from the first press.
    void SetWaysOut(std::vector<Engine::WeakRef<Buttons::CustomButton>> buttons) {
        waysOut_ = std::move(buttons);
    }

    // Dispatches the interstitial request for `owner`'s screen unless a way was taken since the last
    // Reset (then the press is ignored with a line, and false).
    bool Leave(Engine::Component& owner, SDKBinding::Ads::InterstitialAdOrigin origin, ScreenId screen,
               std::function<void()> way);
    // Locks the ways out while the screen's own request (a rewarded ad) is under way, and frees them
    // again when it was refused.
    void Lock() { SetInteractable(false); }
    void Unlock() { SetInteractable(!taken_); }
    // The screen opens again: its ways out take presses once more, and an answer under way is dropped.
    void Reset();
    bool Taken() const { return taken_; }

private:
    void SetInteractable(bool interactable);

    std::vector<Engine::WeakRef<Buttons::CustomButton>> waysOut_;
    bool taken_ = false;
    // Counts the requests and openings, so that a late or a second answer is told apart.
    int serial_ = 0;
};

}  // namespace UI::Popups::LevelFail

#pragma once

#include "core/managers/AppState.h"
#include "ui/forcedpopups/APopUpEnforcer.h"

namespace Game {

// --force-popup: a rule whose popup is due on every entry to the menu. It announces itself as the menu
// is entered, before the forced-popup manager checks (it listens from before the game scene exists),
// and takes the most important place so that no feature's rule pushes it out.
class DebugPopupEnforcer : public UI::ForcedPopupSystem::APopUpEnforcer {
public:
    // Set before the first frame.
    ::UI::ScreenId screenId = ::UI::ScreenId::None;

    bool CanEnforcePopup() const override { return true; }
    UI::ForcedPopupSystem::PopupEnforcerPriority PopupPriority() const override {
        return UI::ForcedPopupSystem::PopupEnforcerPriority::DailyReward;
    }
    ::UI::ScreenId ScreenId() const override { return screenId; }

protected:
    void Awake() override;

private:
    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState next);
};

}  // namespace Game

#pragma once

#include <vector>

#include "core/Forward.h"
#include "engine/objects/Component.h"
#include "ui/Forward.h"

namespace UI::ForcedPopupSystem {

// Keeps the forced-popup rules that announced themselves, most important first and at most the remote
// limit, and asks each whether its popup is due on entering the menu from loading, on the return from a
// level and at midnight. Every check forgets all rules: each must announce itself again.
class ForcedPopupManager : public Engine::Component {
public:
    // Hears AppStateChanged after the screen manager and the menu process queue (0 and 1), so that
    // the menu is rebuilt before a forced popup is queued, and rules announced by earlier listeners of
    // the same change are counted.
    static constexpr int ExecutionOrder = 2;

    // The kept rules in the order they will be asked.
    const std::vector<IPopupEnforcer*>& PopupEnforcers() const { return popupEnforcers_; }

    void CheckAllForcedPopups();

protected:
    void Awake() override;

private:
    void OnAddPopupEnforcer(IPopupEnforcer* enforcer);
    void OnRemovePopupEnforcer(IPopupEnforcer* enforcer);
    void OnReturnToMainMenu(bool success);
    void OnMidnight();
    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState current);

    std::vector<IPopupEnforcer*> popupEnforcers_;
    // The rules of the check that is running.
    std::vector<IPopupEnforcer*> checking_;
};

}  // namespace UI::ForcedPopupSystem

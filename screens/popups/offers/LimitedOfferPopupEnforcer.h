#pragma once

#include <cstdint>

#include "core/managers/AppState.h"
#include "ui/forcedpopups/APopUpEnforcer.h"

namespace UI::Popups::LimitedOffer {

// Forces the limited offer on a return from a level: it announces itself when the menu follows a
// level and withdraws when a level starts. Due while both offers are purchasable, on levels 10, 18,
// 26...
class LimitedOfferPopupEnforcer : public ForcedPopupSystem::APopUpEnforcer {
public:
    bool CanEnforcePopup() const override;
    ForcedPopupSystem::PopupEnforcerPriority PopupPriority() const override {
        return ForcedPopupSystem::PopupEnforcerPriority::LimitedOffer;
    }
    ::UI::ScreenId ScreenId() const override { return ::UI::ScreenId::LimitedOfferPopup; }

    // Above 3 and 2 after a multiple of 8.
    static bool IsOfferLevel(int64_t level) { return level > 3 && level % 8 == 2; }

protected:
    void Awake() override;

private:
    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState next);
};

}  // namespace UI::Popups::LimitedOffer

#pragma once

#include "ui/forcedpopups/PopupEnforcerPriority.h"
#include "ui/framework/ScreenId.h"

namespace UI::ForcedPopupSystem {

// A rule that opens a feature's popup on its own in the menu: its screen, its importance and whether
// the popup is due now.
class IPopupEnforcer {
public:
    virtual ~IPopupEnforcer() = default;

    virtual bool CanEnforcePopup() const = 0;
    virtual PopupEnforcerPriority PopupPriority() const = 0;
    virtual ::UI::ScreenId ScreenId() const = 0;
    virtual void ForcePopup() = 0;
};

}  // namespace UI::ForcedPopupSystem

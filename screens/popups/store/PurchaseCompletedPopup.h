#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "screens/popups/store/PurchaseCompletePopupProps.h"
#include "ui/buttons/CustomButton.h"
#include "ui/popups/PopupBase.h"

namespace UI::Popups::Store {

// Thanks the player for a purchase: opening it starts the queued reward animations, and going on runs
// the caller's follow-up from the properties it was opened with.
class PurchaseCompletedPopup : public PopupBase<PurchaseCompletePopupProps> {
public:
    static constexpr std::string_view TemplateName = "PurchaseCompletedPopup";

    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButton> continueButton;

    // Announces the close, runs the follow-up when there is one and closes the popup.
    void HandleContinueButton();

protected:
    void AddListeners() override;
    void On_UIOpen() override;
};

}  // namespace UI::Popups::Store

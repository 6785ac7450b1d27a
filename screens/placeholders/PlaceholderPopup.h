#pragma once

#include "screens/placeholders/WithPlaceholderButtons.h"
#include "ui/popups/PopupBase.h"

namespace UI::Placeholders {

// A popup whose screen is not built yet: its title, its close button and the buttons its screen needs
// for the game to go on. A later issue replaces it under the same template name.
class PlaceholderPopup : public WithPlaceholderButtons<Popups::PopupBase<>> {
public:
    // What the close button does: closes the popup, or (the fail popups) takes the player home.
    ButtonAction closeAction = ButtonAction::Close;

protected:
    void OnCloseClicked() override {
        if (closeAction == ButtonAction::Close)
            Popups::PopupBase<>::OnCloseClicked();
        else
            Buttons().Press(closeAction);
    }
};

}  // namespace UI::Placeholders

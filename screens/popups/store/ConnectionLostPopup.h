#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "ui/buttons/CustomButton.h"
#include "ui/popups/PopupBase.h"

namespace UI::Popups::Store {

// Tells the player that the connection is gone (a level's content could not be fetched). Closed while
// the device is online again, it announces the connection so that the content is fetched again.
class ConnectionLostPopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "ConnectionLostPopup";

    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButton> continueButton;

protected:
    void AddListeners() override;
    void On_UIClose() override;
};

}  // namespace UI::Popups::Store

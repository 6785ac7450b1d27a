#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/objects/WeakRef.h"
#include "ui/popups/PopupBase.h"

namespace Engine::UI {
class LocalizedLabel;
}

namespace UI::Buttons {
class CustomButtonWithText;
}

namespace SDKBinding::Notification {

// Tells the player why the game would send notifications before the device's own permission dialog.
// Opening it counts as the ask, whatever the player then presses; only Allow leads to the dialog.
class NotificationPermissionRequestPopup : public UI::Popups::PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "NotificationPermissionRequestPopup";
    // The description's parameters around its highlighted words.
    static constexpr std::string_view Color1Open = "COLOR1_OPEN";
    static constexpr std::string_view ColorClose = "COLOR_CLOSE";
    static constexpr std::string_view ColorCloser = "</color>";

    // Set by the template builder.
    Engine::WeakRef<UI::Buttons::CustomButtonWithText> allowButton;
    Engine::WeakRef<UI::Buttons::CustomButtonWithText> denyButton;
    Engine::WeakRef<Engine::UI::LocalizedLabel> paramsManager;
    Engine::Color innerDescColor = Engine::Color::White();

protected:
    void AddListeners() override;
    void On_UIOpen() override;

private:
    void OnAllowClicked();
    void OnDenyClicked();
};

}  // namespace SDKBinding::Notification

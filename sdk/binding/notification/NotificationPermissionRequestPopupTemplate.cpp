/*
 * Builds the permission popup in code and registers the builder under the popup's template name.
 * Build creates the root and the titled panel first, then hangs the description and the buttons
 * under the root and stores them in the popup's fields, which the popup reads when it adds its
 * listeners.
 */
#include "sdk/binding/notification/NotificationPermissionRequestPopupTemplate.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "sdk/binding/notification/NotificationPermissionRequestPopup.h"
#include "ui/buttons/CustomButtonWithText.h"
#include "ui/popups/PopupButtonSize.h"

namespace SDKBinding::Notification {

namespace {

namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;
using UI::Popups::kPopupButtonSize;

// The description's highlighted words: warm gold.
constexpr Engine::Color kInnerDescColor{1.0f, 0.78f, 0.2f, 1.0f};

}  // namespace

Engine::GameObject* NotificationPermissionRequestPopupTemplate::Build() {
    Engine::GameObject* root =
        PopupViews::AddPopupRoot(std::string(NotificationPermissionRequestPopup::TemplateName));
    Engine::Transform* parent = root->GetTransform();
    auto* popup = PopupViews::AddTitledPopup<NotificationPermissionRequestPopup>(
        *root, UI::ScreenId::NotificationPermissionRequestPopup, {860.0f, 760.0f}, {0.0f, 280.0f},
        {760.0f, 110.0f});
    // AddTerm's result is followed back to its game object to reach the LocalizedLabel, the
    // component that takes the colour parameters.
    popup->paramsManager = Views::AddTerm("Description", parent, {0.0f, 80.0f}, {760.0f, 260.0f},
                                          "NotificationPermission/Description")
                               ->GetGameObject()
                               ->GetComponent<Engine::UI::LocalizedLabel>();
    // Replaces the white default. It has to be set before the popup's AddListeners turns it into a
    // tag.
    popup->innerDescColor = kInnerDescColor;
    popup->allowButton = PopupViews::AddButtonWithText("AllowButton", parent, {0.0f, -150.0f},
                                                       kPopupButtonSize, "NotificationPermission/Allow");
    // The centres of the two buttons are 140 units apart, so a button height above that would make
    // them overlap.
    popup->denyButton = PopupViews::AddButtonWithText("DenyButton", parent, {0.0f, -290.0f}, kPopupButtonSize,
                                                      "NotificationPermission/Deny");
    // Measured from the centre, the button reaches 380 + 50 = 430 across and 330 + 50 = 380 up,
    // which is half of 860 by 760. A change to the popup's size therefore means moving this button
    // as well.
    popup->closeButton = PopupViews::AddButton("CloseButton", parent, {380.0f, 330.0f}, {100.0f, 100.0f});
    popup->hasCloseButton = true;
    return root;
}

// Registers the function, not a finished popup. Build gives the root the same TemplateName, so the
// two names cannot drift apart.
void NotificationPermissionRequestPopupTemplate::Register() {
    Engine::Templates::Register(std::string(NotificationPermissionRequestPopup::TemplateName), &Build);
}

}  // namespace SDKBinding::Notification

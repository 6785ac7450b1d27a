/*
 * Builds the update-required popup's object tree and registers the builder under the popup's
 * template name. The root gets the popup component, a panel, two localized texts and one button,
 * which is stored in updateButton for the popup's Awake to subscribe to.
 */
#include "screens/popups/shared/UpdateRequiredPopupTemplate.h"

#include <string>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/popups/shared/UpdateRequiredPopup.h"
#include "ui/buttons/CustomButton.h"
#include "ui/popups/PopupButtonSize.h"

namespace UI::Popups {

namespace {

namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;

}  // namespace

Engine::GameObject* UpdateRequiredPopupTemplate::Build() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(UpdateRequiredPopup::TemplateName));
    Engine::Transform* parent = root->GetTransform();
    auto* popup = root->AddComponent<UpdateRequiredPopup>();
    popup->Properties()->SetIsPopup(true);
    // Darkening is switched on here in addition to the popup flag.
    popup->Properties()->SetIsDarkenBackgroundActive(true);
    popup->SetScreenId(ScreenId::UpdateRequiredPopup);
    Views::AddImage("Panel", parent, {860.0f, 700.0f});
    // Title and message are 760 wide on an 860 panel, which leaves 100 of width free.
    Views::AddTerm("Title", parent, {0.0f, 250.0f}, {760.0f, 120.0f}, "Screens/UpdateRequiredPopup");
    Views::AddTerm("Message", parent, {0.0f, 40.0f}, {760.0f, 240.0f}, "UpdateRequired/Message");
    Buttons::CustomButton* update =
        PopupViews::AddButton("UpdateButton", parent, {0.0f, -220.0f}, kPopupButtonSize);
    // The label takes the full button size, so it needs no offset.
    Views::AddTerm("Label", update->GetTransform(), {}, kPopupButtonSize, "UpdateRequired/Update");
    // Without this assignment Awake finds no button and a press does nothing.
    popup->updateButton = update;
    return root;
}

void UpdateRequiredPopupTemplate::Register() {
    Engine::Templates::Register(std::string(UpdateRequiredPopup::TemplateName), &Build);
}

}  // namespace UI::Popups

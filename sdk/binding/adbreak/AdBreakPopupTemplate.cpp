/*
 * Builds the popup's object tree in code and registers that builder under the popup's template
 * name. Build wires the popup's references to the views it creates, so On_UIOpen finds them set.
 * Register has to run before a frame can create the popup by name.
 */
#include "sdk/binding/adbreak/AdBreakPopupTemplate.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "sdk/binding/adbreak/AdBreakCloseAnimation.h"
#include "sdk/binding/adbreak/AdBreakPopup.h"

namespace GameSystem::AdBreakSystem {

namespace Views = RevovaZevuvi::UI;

Engine::GameObject* AdBreakPopupTemplate::Build() {
    Engine::GameObject* root = Views::PopupViews::AddPopupRoot(std::string(AdBreakPopup::TemplateName));
    Engine::Transform* parent = root->GetTransform();
    auto* popup = root->AddComponent<AdBreakPopup>();
    popup->Properties()->SetIsPopup(true);
    popup->SetScreenId(::UI::ScreenId::AdBreakPopup);

    auto* group = root->GetComponent<Engine::UI::CanvasGroup>();
    // Popup and close animation share this group: the animation fades it out, and On_UIOpen puts
    // its alpha back to 1 for the next opening.
    popup->canvasGroup = group;
    auto* close = root->AddComponent<AdBreakCloseAnimation>();
    close->canvasGroup = group;
    popup->SetAnimOut(close);

    Engine::UI::Image* circle = Views::WidgetViews::AddImage("CountDownCircle", parent, {260.0f, 260.0f});
    circle->SetType(Engine::UI::ImageType::Filled);
    popup->countDownCircle = circle;
    // On_UIOpen writes this text again, so a countdown time changed after building still shows.
    popup->countDownText = Views::WidgetViews::AddText("CountDownText", parent, {200.0f, 200.0f},
                                                       std::to_string(AdBreakPopup::CountDownFrom()));
    return root;
}

void AdBreakPopupTemplate::Register() {
    Engine::Templates::Register(std::string(AdBreakPopup::TemplateName), &Build);
}

}  // namespace GameSystem::AdBreakSystem

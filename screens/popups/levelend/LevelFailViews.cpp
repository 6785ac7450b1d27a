/*
 * Helpers that put together the parts the level-fail popups have in common. They set a popup's
 * window properties and transitions, and add buttons and fade groups under a given parent. New
 * parts are returned as plain pointers for the builder to wire up.
 */
#include "screens/popups/levelend/LevelFailViews.h"

#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/popups/levelend/AFinishFailPopup.h"
#include "ui/animations/FinishPopupAnimation.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/properties/WindowPriority.h"
#include "ui/popups/PopupButtonSize.h"

namespace UI::Popups::LevelFail::LevelFailViews {

namespace {

namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;

// The root carries two components of this same type, told apart only by the fade-out flag.
Animation::FinishPopupAnimation* AddTransition(Engine::GameObject& root, bool out) {
    auto* transition = root.AddComponent<Animation::FinishPopupAnimation>();
    transition->SetFadeOut(out);
    return transition;
}

}  // namespace

void SetUpPopup(AFinishFailPopup& popup, Engine::GameObject& root) {
    auto& properties = *popup.Properties();
    properties.SetWindowQueuePriority(Vantor::UIFramework::WindowPriority::ForceForeground);
    properties.SetHideOnForegroundLost(true);
    properties.SetIsPopup(true);
    properties.SetIsDarkenBackgroundActive(true);
    // The popup is told which transition is which, since a lookup by type on the root could not
    // tell the two apart.
    popup.SetAnimIn(AddTransition(root, false));
    popup.SetAnimOut(AddTransition(root, true));
}

Buttons::CustomButton* AddLabelledButton(std::string name, Engine::Transform* parent,
                                         Engine::Vector2 position, std::string term) {
    Buttons::CustomButton* button =
        PopupViews::AddButton(std::move(name), parent, position, kPopupButtonSize);
    // The label is a child with the button's own size, so it moves with the button and has its
    // full area for the text.
    Views::AddTerm("Label", button->GetTransform(), {}, kPopupButtonSize, std::move(term));
    return button;
}

Engine::UI::CanvasGroup* AddGroup(std::string name, Engine::Transform* parent, Engine::Vector2 position,
                                  Engine::Vector2 size) {
    Engine::UI::CanvasGroup* group = Views::AddFadeGroup(std::move(name), parent, size);
    // The group is made without a position, so it is placed afterwards. The unchecked cast relies
    // on a fade group's transform being a UiRect.
    static_cast<Engine::UI::UiRect*>(group->GetTransform())->SetAnchoredPosition(position);
    return group;
}

}  // namespace UI::Popups::LevelFail::LevelFailViews

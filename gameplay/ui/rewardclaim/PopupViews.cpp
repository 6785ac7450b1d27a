/*
 * Assembles the bare objects that popup builders fill in: a stretched root, and a button that
 * carries its picture and its click handling on one object.
 */
#include "gameplay/ui/rewardclaim/PopupViews.h"

#include <utility>

#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/buttons/CustomButton.h"

namespace GameSystem::RevovaZevuvi::UI::PopupViews {

using Engine::UI::UiRect;

Engine::GameObject* AddPopupRoot(std::string name) {
    Engine::GameObject* root = Engine::GameObject::Create<UiRect>(std::move(name));
    // The root is created without a parent here; being stretched, it takes its size from the
    // parent it is later placed under.
    WidgetViews::Stretch(static_cast<UiRect*>(root->GetTransform()));
    root->AddComponent<Engine::UI::CanvasGroup>();
    root->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    return root;
}

::UI::Buttons::CustomButton* AddButton(std::string name, Engine::Transform* parent, Engine::Vector2 anchoredPosition,
                                       Engine::Vector2 size) {
    UiRect* rect = WidgetViews::AddRect(std::move(name), parent, size);
    rect->SetAnchoredPosition(anchoredPosition);
    // The image is added before the button so that it can be handed over as the button's
    // background graphic.
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* button = rect->GetGameObject()->AddComponent<::UI::Buttons::CustomButton>();
    button->SetBackgroundGraphic(image);
    return button;
}

}  // namespace GameSystem::RevovaZevuvi::UI::PopupViews

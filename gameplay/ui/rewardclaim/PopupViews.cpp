#include "gameplay/ui/rewardclaim/PopupViews.h"

#include <utility>

#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomButtonWithText.h"

namespace GameSystem::RevovaZevuvi::UI::PopupViews {

using Engine::UI::UiRect;

Engine::GameObject* AddPopupRoot(std::string name) {
    Engine::GameObject* root = Engine::GameObject::Create<UiRect>(std::move(name));
    WidgetViews::Stretch(static_cast<UiRect*>(root->GetTransform()));
    root->AddComponent<Engine::UI::CanvasGroup>();
    root->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    return root;
}

namespace {

template <class TButton>
TButton* AddButtonOf(std::string name, Engine::Transform* parent, Engine::Vector2 anchoredPosition,
                     Engine::Vector2 size) {
    UiRect* rect = WidgetViews::AddRect(std::move(name), parent, size);
    rect->SetAnchoredPosition(anchoredPosition);
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* button = rect->GetGameObject()->AddComponent<TButton>();
    button->SetBackgroundGraphic(image);
    return button;
}

}  // namespace

::UI::Buttons::CustomButton* AddButton(std::string name, Engine::Transform* parent,
                                       Engine::Vector2 anchoredPosition, Engine::Vector2 size) {
    return AddButtonOf<::UI::Buttons::CustomButton>(std::move(name), parent, anchoredPosition, size);
}

::UI::Buttons::CustomButtonWithText* AddButtonWithText(std::string name, Engine::Transform* parent,
                                                       Engine::Vector2 anchoredPosition, Engine::Vector2 size,
                                                       std::string term) {
    auto* button =
        AddButtonOf<::UI::Buttons::CustomButtonWithText>(std::move(name), parent, anchoredPosition, size);
    button->SetTextLabel(WidgetViews::AddTerm("Label", button->GetTransform(), {}, size, std::move(term)));
    return button;
}

}  // namespace GameSystem::RevovaZevuvi::UI::PopupViews

/*
 * Creates the basic UI pieces that widgets and popups are composed of. Image, text and fade-group
 * helpers all start from AddRect, so they share its centred anchoring, and AddTerm builds on
 * AddText. Their graphics have raycasts switched off, which leaves touches to the buttons around
 * them. AddCanvas differs in that it equips an existing object.
 */
#include "gameplay/ui/widgets/WidgetViews.h"

#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/widgets/WidgetBase.h"

namespace GameSystem::RevovaZevuvi::UI::WidgetViews {

using Engine::GameObject;
using Engine::UI::UiRect;

UiRect* AddRect(std::string name, Engine::Transform* parent, Engine::Vector2 size) {
    auto* rect = static_cast<UiRect*>(GameObject::Create<UiRect>(std::move(name), parent)->GetTransform());
    // Both anchors on the parent's centre make the size delta the size itself: {200, 80} stays 200
    // by 80 whatever the parent measures.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    return rect;
}

UiRect* Stretch(UiRect* rect) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // matches it: 800 by 600 in an 800 by 600 parent. The anchored position is left as it was.
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

Engine::UI::Image* AddImage(std::string name, Engine::Transform* parent, Engine::Vector2 size) {
    auto* image = AddRect(std::move(name), parent, size)->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetRaycastTarget(false);
    return image;
}

Engine::UI::TextLabel* AddText(std::string name, Engine::Transform* parent, Engine::Vector2 size,
                               std::string text) {
    auto* label =
        AddRect(std::move(name), parent, size)->GetGameObject()->AddComponent<Engine::UI::TextLabel>();
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return label;
}

Engine::UI::TextLabel* AddTerm(std::string name, Engine::Transform* parent, Engine::Vector2 position,
                               Engine::Vector2 size, std::string term) {
    // Empty at first, as the LocalizedLabel added below supplies the text from the term.
    Engine::UI::TextLabel* label = AddText(std::move(name), parent, size, "");
    label->Rect()->SetAnchoredPosition(position);
    label->GetGameObject()->AddComponent<Engine::UI::LocalizedLabel>()->SetTerm(std::move(term));
    return label;
}

Engine::UI::CanvasGroup* AddFadeGroup(std::string name, Engine::Transform* parent, Engine::Vector2 size) {
    UiRect* rect = AddRect(std::move(name), parent, size);
    rect->GetGameObject()->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    // The group shares the image's object, so its alpha fades the image together with any children
    // added later.
    return rect->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
}

Engine::UI::Canvas* AddCanvas(GameObject& object) {
    auto* canvas = object.AddComponent<Engine::UI::Canvas>();
    // Only the order is stored here; the sorting override is left to WidgetBase's focus, which
    // needs this canvas handed to SetFocusCanvas.
    canvas->SetSortingOrder(WidgetBase::FocusSortingOrder);
    object.AddComponent<Engine::UI::GraphicRaycaster>();
    return canvas;
}

}  // namespace GameSystem::RevovaZevuvi::UI::WidgetViews

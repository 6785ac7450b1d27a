/*
 * Keeps popups and one darkening object in order by their sibling indices. Popups join through
 * AddScreen; DarkenBG and RefreshDarken then judge by which of their game objects are active.
 * Indices are compared directly, so the darkening object must be a child of this layer, as the
 * popups are.
 */
#include "ui/framework/layers/WindowParaLayer.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace Vantor::UIFramework {

void WindowParaLayer::AddScreen(Engine::Transform* screenRectTransform) {
    screenRectTransform->SetParent(GetTransform(), false);
    containedScreens_.emplace_back(screenRectTransform);
}

void WindowParaLayer::DarkenBG() {
    Engine::Transform* topmost = nullptr;
    for (const auto& screen : containedScreens_) {
        // The weak reference of a destroyed popup gives null and is skipped.
        Engine::Transform* transform = screen.Get();
        if (transform == nullptr || !transform->GetGameObject()->ActiveSelf()) continue;
        if (topmost == nullptr || transform->GetSiblingIndex() > topmost->GetSiblingIndex())
            topmost = transform;
    }
    Engine::GameObject* darken = darkenBgObject_.Get();
    if (topmost == nullptr || darken == nullptr) return;
    darken->SetActive(true);
    // Moving the darkening from below the screen shifts the screen down by one place.
    const int screenIndex = topmost->GetSiblingIndex();
    const int darkenIndex = darken->GetTransform()->GetSiblingIndex();
    // With the darkening at 0 and the popup at 2, taking the darkening out drops the popup to 1,
    // so target 1 lands just below it. With the darkening at 3 and the popup at 1, nothing below
    // moves and the target stays 1.
    const int target = darkenIndex < screenIndex ? screenIndex - 1 : screenIndex;
    darken->GetTransform()->SetSiblingIndex(std::max(target, 0));
}

void WindowParaLayer::RefreshDarken() {
    Engine::GameObject* darken = darkenBgObject_.Get();
    if (darken == nullptr) return;
    const bool anyActive = std::any_of(
        containedScreens_.begin(), containedScreens_.end(),
        [](const auto& screen) { return screen.Get() != nullptr && screen->GetGameObject()->ActiveSelf(); });
    darken->SetActive(anyActive);
}

void WindowParaLayer::DisableDarkenBG() {
    if (Engine::GameObject* darken = darkenBgObject_.Get()) darken->SetActive(false);
}

}  // namespace Vantor::UIFramework

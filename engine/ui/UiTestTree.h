#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

// Small interface trees for tests: header only, included by tests alone.
namespace Engine::UI::Testing {

inline UiRect* RectOf(GameObject* object) {
    return static_cast<UiRect*>(object->GetTransform());
}

// A canvas with a raycaster; at the root it covers the screen at scale 1.
inline Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create<UiRect>(name, parent);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    object->AddComponent<GraphicRaycaster>();
    if (parent != nullptr) {
        RectOf(object)->SetAnchorMin({0, 0});
        RectOf(object)->SetAnchorMax({1, 1});
        RectOf(object)->SetSizeDelta({0, 0});
    }
    return canvas;
}

// An object whose rect is `area` measured from its parent's lower left corner, with an Image unless
// `withImage` is false. Settle the layout (UiRect::RefreshAll or a frame) before casting rays.
inline GameObject* MakeBox(const std::string& name, Transform* parent, Rect area, bool withImage = true) {
    GameObject* object = GameObject::Create<UiRect>(name, parent);
    UiRect* rect = RectOf(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(area.Size());
    rect->SetAnchoredPosition(area.Position());
    if (withImage) object->AddComponent<Image>();
    return object;
}

}  // namespace Engine::UI::Testing

#include "engine/ui/Graphic.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

Graphic::Graphic() : kindSlot_(UiKinds::Add(*GetGameObject(), UiKinds::Graphic)) {}

Graphic::~Graphic() {
    UiKinds::Remove(kindSlot_, UiKinds::Graphic);
}

Canvas* Graphic::OwnerCanvas() const {
    return GetGameObject()->GetComponentInParent<Canvas>(/*includeInactive*/ true);
}

UiRect* Graphic::Rect() const {
    return dynamic_cast<UiRect*>(GetTransform());
}

bool Graphic::CatchesRay(Vector2 screenPoint) const {
    if (!raycastTarget_ || !IsActiveAndEnabled()) return false;
    const UiRect* rect = Rect();
    return rect != nullptr && rect->ScreenRect().Contains(screenPoint);
}

}  // namespace Engine::UI

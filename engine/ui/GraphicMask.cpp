/*
 * The first active and enabled graphic in component order decides the clip rect, even when its own
 * rect is null; the object is searched anew on each call.
 */
#include "engine/ui/GraphicMask.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

const UiRect* GraphicMask::ClipRect() const {
    const GameObject& object = *GetGameObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(object.GetComponentAt(i));
        if (graphic != nullptr && graphic->IsActiveAndEnabled()) return graphic->Rect();
    }
    return nullptr;
}

}  // namespace Engine::UI

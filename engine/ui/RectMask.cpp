/*
 * Clips to the object's own transform, or gives null when that is not a UiRect.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/UiRect.h"

namespace Engine::UI {

const UiRect* RectMask::ClipRect() const {
    return dynamic_cast<const UiRect*>(GetTransform());
}

}  // namespace Engine::UI

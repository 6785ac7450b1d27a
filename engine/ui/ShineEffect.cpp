#include "engine/ui/ShineEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

void ShineEffect::SetLocation(float location) {
    const float clamped = std::isnan(location) ? 0.0f : std::clamp(location, 0.0f, 1.0f);
    if (clamped == location_) return;
    location_ = clamped;
    // The band is drawn into the graphic's quads, so they are rebuilt where it moved.
    if (Graphic* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace Engine::UI

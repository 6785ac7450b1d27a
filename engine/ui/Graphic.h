#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace Engine::UI {

class Canvas;
class UiRect;

// Something drawn on a canvas, tinted by a colour. As a raycast target (the default) it catches
// pointer rays that fall inside its object's rect.
class Graphic : public UiBehaviour {
public:
    Graphic();
    ~Graphic() override;
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The nearest canvas at or above the object, or null.
    Canvas* OwnerCanvas() const;
    // The object's rect, or null when its transform is not a UiRect.
    UiRect* Rect() const;
    // Active, enabled, a raycast target, and the point (screen pixels) lies inside its rect.
    bool CatchesRay(Vector2 screenPoint) const;

private:
    Engine::Color color_ = Engine::Color::White();
    bool raycastTarget_ = true;
    uint32_t kindSlot_ = 0;
};

}  // namespace Engine::UI

#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

// A component beside a graphic that refuses rays at some points inside the graphic's rect (an image
// whose transparent pixels let taps through). A ray hits the graphic only when every filter on its
// object that is enabled accepts the point.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    // screenPoint in screen pixels; eventCamera the canvas's world camera, or null.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace Engine::UI

#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UiRaycast.h"

namespace Engine::UI {

// The ray walk over the interface trees themselves, which the cached cast of UiRaycast must answer
// exactly like: the reference its tests compare with. It allocates nothing once its canvas list has
// grown, and costs about a hundred nanoseconds per object it passes.
class UiRaycastWalk {
public:
    static RaycastHit Cast(Vector2 screen);
};

}  // namespace Engine::UI

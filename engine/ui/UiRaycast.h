#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Canvas;
class Graphic;

// The topmost interface graphic under a screen point.
struct RaycastHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the sorting canvas walked when it was found
    explicit operator bool() const { return object != nullptr; }
};

// The ray walk of the event system. Rays walk the enabled canvases that have an enabled raycaster, the
// highest effective sorting order first (the later created among equals), each in reverse draw order
// (later siblings and descendants on top). A hit is an active, enabled raycast target whose screen
// rect holds the point, with no live canvas group above it that lets rays through. A canvas below one
// that sorts on its own is walked by itself; a nested canvas that is off or has no raycaster on hides
// its subtree.
//
// The walk carries each rect's placement down the tree, so an object costs the same at any depth, and
// it allocates nothing (its canvas list is reused).
class UiRaycast {
public:
    static RaycastHit Cast(Vector2 screen);
};

}  // namespace Engine::UI

#pragma once

#include <vector>

#include "engine/math/Rect.h"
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

// A graphic that rays can catch, with its screen rect (pixels), the area the masks above it leave
// (UiMask::kNoClip when none) and the sorting canvas it was found in.
struct RaycastCandidate {
    Rect screenRect;
    Rect clip;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// The ray cast of the event system. Rays walk the enabled canvases that have an enabled raycaster, the
// highest effective sorting order first (the later created among equals), each in reverse draw order
// (later siblings and descendants on top). A hit is an active, enabled raycast target whose screen
// rect holds the point, with no live canvas group above it that lets rays through, and no clipping
// mask above it whose rect leaves the point out. A canvas below one
// that sorts on its own is walked by itself; a nested canvas that is off or has no raycaster on hides
// its subtree.
//
// A cast tests a flat list of the candidates in draw order, from the top. The list is collected again
// only when HierarchyChanges has counted something that may decide a hit (moves, parents, sibling
// order, activity, enabling, creation and destruction, every rect setter, the screen size, a canvas's
// sorting and a canvas group's blocking flags; masks come, go and switch by those too); a graphic's raycastTarget is read as the cast reaches
// it. Allocation-free once the list has grown to the interface's size.
class UiRaycast {
public:
    static RaycastHit Cast(Vector2 screen);
    // The candidates in draw order (the topmost last), collected again if anything changed.
    static const std::vector<RaycastCandidate>& Candidates();
    // Forgets the list; registered with Resettables.
    static void Reset();
};

}  // namespace Engine::UI

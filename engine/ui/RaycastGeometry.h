#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class UiRect;

// What the ray walks share: where rects land on the screen and which canvases and subtrees rays see.
namespace RaycastGeometry {

// Local units of a rect to the local units of its root rect: m x p + t.
struct Placement {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;

    Vector3 Apply(Vector3 p) const;
    // This placement followed by the child's local position, rotation and scale (as Transform applies
    // them: scale, then rotation, then position).
    Placement Then(const Transform& child) const;
};

// What the walk knows of the root rect: where its local units land on the screen.
struct Screen {
    Vector2 origin;         // the root rect's lower left corner, in its local units
    Vector2 pixelsPerUnit;  // 0 for an empty root
};

// One rect during the walk: its size and its placement in the root rect.
struct Frame {
    Placement placement;
    Vector2 size;
    bool exact = true;  // every rect from the sorting canvas down is a UiRect
};

// Where a walk of the canvas starts; a canvas on a plain transform starts inexact.
struct Start {
    Frame frame{{}, {}, false};
    Screen screen;
};
Start StartOf(const Canvas& canvas);
Frame ChildFrame(const Frame& parent, const Transform& child);
// The screen bounds of an exact frame's rect.
Rect ScreenRectOf(const Frame& frame, const UiRect& rect, const Screen& screen);

// The clip of the object's children: the parent's clip cut by the object's clipping masks.
Rect MaskedClip(const GameObject& object, const Frame& frame, const Screen& screen, const Rect& clip);

bool HasEnabledRaycaster(const GameObject& object);
// A canvas below that sorts on its own is walked by itself; one that is off or has no raycaster on
// hides its subtree.
bool WalkSkips(const GameObject& object);
// Whether the groups above a sorting canvas let its rays be caught.
bool BlocksAbove(const Canvas& canvas);
// The enabled sorting canvases, topmost first; in place, without allocating once out has room.
void SortCanvases(std::vector<Canvas*>& out);

}  // namespace RaycastGeometry

}  // namespace Engine::UI

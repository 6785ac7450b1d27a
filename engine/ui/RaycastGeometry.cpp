/*
 * Works out where rects land on the screen without asking each transform for its world placement.
 * A walk begins with StartOf, which gives the canvas's frame and the root's screen mapping, then
 * derives each child's frame from its parent's with ChildFrame, and ScreenRectOf turns a frame
 * into pixels. Once a frame is inexact its descendants are too, and MaskedClip falls back to the
 * rect's own screen bounds. The other functions decide which canvases and subtrees a walk enters,
 * and in what order.
 */
#include "engine/ui/RaycastGeometry.h"

#include <algorithm>
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI::RaycastGeometry {

namespace {

// The placement of a transform in its root rect, composed from the root down.
Placement PlacementIn(const Transform& at, const UiRect& root) {
    // The root itself gives the identity, so its own position, rotation and scale stay out of the
    // result; Screen maps its local units to pixels.
    if (&at == &root || at.Parent() == nullptr) return {};
    return PlacementIn(*at.Parent(), root).Then(at);
}

// Equal sorting orders fall back to the sequence, the later one on top, so the order of two
// canvases does not depend on where they stood in the list.
bool DrawsAbove(const Canvas* a, const Canvas* b) {
    const int orderA = a->EffectiveSortingOrder();
    const int orderB = b->EffectiveSortingOrder();
    return orderA != orderB ? orderA > orderB : a->Sequence() > b->Sequence();
}

}  // namespace

Vector3 Placement::Apply(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
}

Placement Placement::Then(const Transform& child) const {
    const Quaternion q = child.LocalRotation();
    const Vector3 s = child.LocalScale();
    // The rotation matrix of a unit quaternion with each column multiplied by the scale of its
    // axis, which applies the scale before the rotation.
    const float local[3][3] = {{(1 - 2 * (q.y * q.y + q.z * q.z)) * s.x, 2 * (q.x * q.y - q.w * q.z) * s.y,
                                2 * (q.x * q.z + q.w * q.y) * s.z},
                               {2 * (q.x * q.y + q.w * q.z) * s.x, (1 - 2 * (q.x * q.x + q.z * q.z)) * s.y,
                                2 * (q.y * q.z - q.w * q.x) * s.z},
                               {2 * (q.x * q.z - q.w * q.y) * s.x, 2 * (q.y * q.z + q.w * q.x) * s.y,
                                (1 - 2 * (q.x * q.x + q.y * q.y)) * s.z}};
    Placement out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.m[r][c] = m[r][0] * local[0][c] + m[r][1] * local[1][c] + m[r][2] * local[2][c];
    // The child's position is given in the parent's units, so it goes through this placement, not
    // through the new one.
    out.t = Apply(child.LocalPosition());
    return out;
}

Start StartOf(const Canvas& canvas) {
    const Transform& start = *canvas.GetTransform();
    const auto* rect = dynamic_cast<const UiRect*>(&start);
    if (rect == nullptr) return {};
    const UiRect& root = *rect->RootRect();
    const Rect rootArea = root.Rect();
    // A root 960 units wide on a screen of 1920 pixels gives 2 pixels per unit. An empty root
    // gives 0 instead of a division by zero.
    const Screen screen{
        rootArea.Min(),
        {rootArea.width != 0.0f ? static_cast<float>(Platform::ScreenWidth()) / rootArea.width : 0.0f,
         rootArea.height != 0.0f ? static_cast<float>(Platform::ScreenHeight()) / rootArea.height : 0.0f}};
    return {{PlacementIn(start, root), rect->Rect().Size(), true}, screen};
}

Frame ChildFrame(const Frame& parent, const Transform& child) {
    // The kind count is what makes the static_cast below valid, and spares a dynamic_cast for each
    // child.
    if (!parent.exact || !UiKinds::Has(*child.GetGameObject(), UiKinds::Rect)) return {{}, {}, false};
    const auto* rect = static_cast<const UiRect*>(&child);
    // The anchors span a share of the parent's size and the size delta is added to it: anchors 0
    // to 0.5 in a parent 200 wide with a delta of 10 give 110.
    return {parent.placement.Then(child),
            Vector2::Scale(rect->AnchorMax() - rect->AnchorMin(), parent.size) + rect->SizeDelta(), true};
}

Rect ScreenRectOf(const Frame& frame, const UiRect& rect, const Screen& screen) {
    // Local coordinates start at the pivot: a width of 100 with pivot 0.5 runs from -50 to 50.
    const Vector2 low = -Vector2::Scale(rect.Pivot(), frame.size);
    const Vector2 high = low + frame.size;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Vector2 min{kInfinity, kInfinity};
    Vector2 max{-kInfinity, -kInfinity};
    // All four corners are needed, because under a rotation any of them can be the outermost; a
    // negative scale is covered too.
    for (const Vector2 corner : {low, Vector2{high.x, low.y}, Vector2{low.x, high.y}, high}) {
        const Vector3 inRoot = frame.placement.Apply({corner.x, corner.y, 0.0f});
        const Vector2 pixel =
            Vector2::Scale(Vector2{inRoot.x, inRoot.y} - screen.origin, screen.pixelsPerUnit);
        min = {std::min(min.x, pixel.x), std::min(min.y, pixel.y)};
        max = {std::max(max.x, pixel.x), std::max(max.y, pixel.y)};
    }
    return Rect::MinMax(min.x, min.y, max.x, max.y);
}

Rect MaskedClip(const GameObject& object, const Frame& frame, const Screen& screen, const Rect& clip) {
    Rect cut = clip;
    UiMask::ForEachClipOn(object, [&](const UiMask&, const UiRect& rect) {
        // ScreenRectOf is right only for an exact frame, whose size and placement are filled in.
        cut = UiMask::Intersect(cut, frame.exact ? ScreenRectOf(frame, rect, screen) : rect.ScreenRect());
        return true;
    });
    return cut;
}

bool HasEnabledRaycaster(const GameObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* raycaster = dynamic_cast<const GraphicRaycaster*>(object.GetComponentAt(i));
        if (raycaster != nullptr && raycaster->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The kind check lets objects without a canvas, the common case in a walk, leave before their
// components are cast.
bool WalkSkips(const GameObject& object) {
    if (!UiKinds::Has(object, UiKinds::Canvas)) return false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* canvas = dynamic_cast<const Canvas*>(object.GetComponentAt(i));
        if (canvas == nullptr) continue;
        if (!canvas->Enabled() || canvas->OverrideSorting() || !HasEnabledRaycaster(object)) return true;
    }
    return false;
}

// The search starts at the parent, so a group on the canvas's own object is not considered here; a
// canvas without a parent has nothing above it to block.
bool BlocksAbove(const Canvas& canvas) {
    const Transform* parent = canvas.GetTransform()->Parent();
    return parent == nullptr || CanvasGroup::BlocksRaycasts(*parent->GetGameObject());
}

void SortCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : Canvas::All())
        if (canvas->IsActiveAndEnabled() && canvas->IsSortingRoot()) out.push_back(canvas);
    // An insertion sort: few canvases.
    for (size_t i = 1; i < out.size(); ++i) {
        Canvas* moving = out[i];
        size_t j = i;
        // Canvases that the moving one draws above shift down a place until its slot is found.
        for (; j > 0 && DrawsAbove(moving, out[j - 1]); --j) out[j] = out[j - 1];
        out[j] = moving;
    }
}

}  // namespace Engine::UI::RaycastGeometry

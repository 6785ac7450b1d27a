#include "engine/ui/UiRaycast.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

constexpr size_t kExpectedCanvases = 32;

// Local units of a rect to the local units of its root rect: m x p + t.
struct Placement {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;

    Vector3 Apply(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
    }

    // This placement followed by the child's local position, rotation and scale (as Transform applies
    // them: scale, then rotation, then position).
    Placement Then(const Transform& child) const {
        const Quaternion q = child.LocalRotation();
        const Vector3 s = child.LocalScale();
        const float local[3][3] = {
            {(1 - 2 * (q.y * q.y + q.z * q.z)) * s.x, 2 * (q.x * q.y - q.w * q.z) * s.y,
             2 * (q.x * q.z + q.w * q.y) * s.z},
            {2 * (q.x * q.y + q.w * q.z) * s.x, (1 - 2 * (q.x * q.x + q.z * q.z)) * s.y,
             2 * (q.y * q.z - q.w * q.x) * s.z},
            {2 * (q.x * q.z - q.w * q.y) * s.x, 2 * (q.y * q.z + q.w * q.x) * s.y,
             (1 - 2 * (q.x * q.x + q.y * q.y)) * s.z}};
        Placement out;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                out.m[r][c] = m[r][0] * local[0][c] + m[r][1] * local[1][c] + m[r][2] * local[2][c];
        out.t = Apply(child.LocalPosition());
        return out;
    }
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

struct State {
    std::vector<Canvas*> sortedCanvases;
    State() { sortedCanvases.reserve(kExpectedCanvases); }
};

State& Current() {
    static State state;
    return state;
}

bool HasEnabledRaycaster(const GameObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* raycaster = dynamic_cast<const GraphicRaycaster*>(object.GetComponentAt(i));
        if (raycaster != nullptr && raycaster->IsActiveAndEnabled()) return true;
    }
    return false;
}

// A canvas below that sorts on its own is walked by itself; one that is off or has no raycaster on
// hides its subtree.
bool WalkSkips(const GameObject& object) {
    if (!UiKinds::Has(object, UiKinds::Canvas)) return false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* canvas = dynamic_cast<const Canvas*>(object.GetComponentAt(i));
        if (canvas == nullptr) continue;
        if (!canvas->Enabled() || canvas->OverrideSorting() || !HasEnabledRaycaster(object)) return true;
    }
    return false;
}

bool Contains(const Frame& frame, const UiRect& rect, const Screen& screen, Vector2 point) {
    const Vector2 low = -Vector2::Scale(rect.Pivot(), frame.size);
    const Vector2 high = low + frame.size;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Vector2 min{kInfinity, kInfinity};
    Vector2 max{-kInfinity, -kInfinity};
    for (const Vector2 corner : {low, Vector2{high.x, low.y}, Vector2{low.x, high.y}, high}) {
        const Vector3 inRoot = frame.placement.Apply({corner.x, corner.y, 0.0f});
        const Vector2 pixel = Vector2::Scale(Vector2{inRoot.x, inRoot.y} - screen.origin, screen.pixelsPerUnit);
        min = {std::min(min.x, pixel.x), std::min(min.y, pixel.y)};
        max = {std::max(max.x, pixel.x), std::max(max.y, pixel.y)};
    }
    return Rect::MinMax(min.x, min.y, max.x, max.y).Contains(point);
}

bool Catches(const Graphic& graphic, const Frame& frame, const Screen& screen, Vector2 point) {
    if (!frame.exact) return graphic.CatchesRay(point);
    if (!graphic.RaycastTarget() || !graphic.IsActiveAndEnabled()) return false;
    return Contains(frame, *static_cast<const UiRect*>(graphic.GetTransform()), screen, point);
}

Frame ChildFrame(const Frame& parent, const Transform& child) {
    if (!parent.exact || !UiKinds::Has(*child.GetGameObject(), UiKinds::Rect)) return {{}, {}, false};
    const auto* rect = static_cast<const UiRect*>(&child);
    return {parent.placement.Then(child),
            Vector2::Scale(rect->AnchorMax() - rect->AnchorMin(), parent.size) + rect->SizeDelta(), true};
}

// Reverse draw order: the last child's subtree first, the object itself after its children.
Graphic* HitIn(const Transform& at, const Frame& frame, const Screen& screen, Vector2 point, bool parentBlocks,
               bool start) {
    const GameObject& object = *at.GetGameObject();
    if (!object.ActiveInHierarchy()) return nullptr;
    if (!start && WalkSkips(object)) return nullptr;
    const CanvasGroup::Combined groups = CanvasGroup::OfObject(object);
    bool blocks = parentBlocks;
    if (groups.any) blocks = groups.ignoreParents ? groups.blocksRaycasts : parentBlocks && groups.blocksRaycasts;
    for (size_t i = at.ChildCount(); i-- > 0;) {
        const Transform& child = *at.GetChild(i);
        if (Graphic* hit = HitIn(child, ChildFrame(frame, child), screen, point, blocks, false)) return hit;
    }
    if (!blocks || !UiKinds::Has(object, UiKinds::Graphic)) return nullptr;
    for (size_t i = object.ComponentCount(); i-- > 0;) {
        auto* graphic = dynamic_cast<Graphic*>(object.GetComponentAt(i));
        if (graphic != nullptr && Catches(*graphic, frame, screen, point)) return graphic;
    }
    return nullptr;
}

// The placement of a transform in its root rect, composed from the root down.
Placement PlacementIn(const Transform& at, const UiRect& root) {
    if (&at == &root || at.Parent() == nullptr) return {};
    return PlacementIn(*at.Parent(), root).Then(at);
}

Graphic* HitInCanvas(const Canvas& canvas, Vector2 point, bool blocksAbove) {
    const Transform& start = *canvas.GetTransform();
    const auto* rect = dynamic_cast<const UiRect*>(&start);
    if (rect == nullptr) return HitIn(start, {{}, {}, false}, {}, point, blocksAbove, true);
    const UiRect& root = *rect->RootRect();
    const Rect rootArea = root.Rect();
    const Screen screen{rootArea.Min(),
                        {rootArea.width != 0.0f ? static_cast<float>(Platform::ScreenWidth()) / rootArea.width : 0.0f,
                         rootArea.height != 0.0f ? static_cast<float>(Platform::ScreenHeight()) / rootArea.height
                                                 : 0.0f}};
    return HitIn(start, {PlacementIn(start, root), rect->Rect().Size(), true}, screen, point, blocksAbove, true);
}

bool DrawsAbove(const Canvas* a, const Canvas* b) {
    const int orderA = a->EffectiveSortingOrder();
    const int orderB = b->EffectiveSortingOrder();
    return orderA != orderB ? orderA > orderB : a->Sequence() > b->Sequence();
}

// The sorting canvases, topmost first; an insertion sort in place (no allocation, few canvases).
void SortCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : Canvas::All())
        if (canvas->IsActiveAndEnabled() && canvas->IsSortingRoot()) out.push_back(canvas);
    for (size_t i = 1; i < out.size(); ++i) {
        Canvas* moving = out[i];
        size_t j = i;
        for (; j > 0 && DrawsAbove(moving, out[j - 1]); --j) out[j] = out[j - 1];
        out[j] = moving;
    }
}

}  // namespace

RaycastHit UiRaycast::Cast(Vector2 screen) {
    std::vector<Canvas*>& canvases = Current().sortedCanvases;
    SortCanvases(canvases);
    for (Canvas* canvas : canvases) {
        const GameObject& object = *canvas->GetGameObject();
        if (!HasEnabledRaycaster(object)) continue;
        const Transform* parent = object.GetTransform()->Parent();
        const bool blocksAbove = parent == nullptr || CanvasGroup::BlocksRaycasts(*parent->GetGameObject());
        if (Graphic* graphic = HitInCanvas(*canvas, screen, blocksAbove)) return {graphic->GetGameObject(), graphic, canvas};
    }
    return {};
}

}  // namespace Engine::UI

/*
 * Casts a point by descending the canvas trees anew on each call, with no stored rects or hits.
 * Cast takes the canvases from the highest order down, and HitIn tries later children before
 * earlier ones and children before their parent, so the first graphic that Catches accepts is the
 * topmost and ends the search.
 */
#include "engine/ui/UiRaycastWalk.h"

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastGeometry.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

using namespace RaycastGeometry;

constexpr size_t kExpectedCanvases = 32;

std::vector<Canvas*>& SortedCanvases() {
    // The vector outlives the call so that its capacity is reused; SortCanvases refills it at each
    // cast.
    static std::vector<Canvas*> canvases = [] {
        std::vector<Canvas*> reserved;
        reserved.reserve(kExpectedCanvases);
        return reserved;
    }();
    return canvases;
}

bool Catches(const Graphic& graphic, const Frame& frame, const Screen& screen, Vector2 point) {
    // Without an exact frame the graphic decides alone; with one, its target flag and activity
    // must be tested here, before the rect and the filters.
    if (!frame.exact) return graphic.CatchesRay(point);
    if (!graphic.RaycastTarget() || !graphic.IsActiveAndEnabled()) return false;
    return ScreenRectOf(frame, *static_cast<const UiRect*>(graphic.GetTransform()), screen).Contains(point) &&
           graphic.PassesRaycastFilters(point);
}

// Reverse draw order: the last child's subtree first, the object itself after its children.
Graphic* HitIn(const Transform& at, const Frame& frame, const Screen& screen, Vector2 point,
               bool parentBlocks, bool start) {
    const GameObject& object = *at.GetGameObject();
    if (!object.ActiveInHierarchy()) return nullptr;
    if (!start && WalkSkips(object)) return nullptr;
    const CanvasGroup::Combined groups = CanvasGroup::OfObject(object);
    bool blocks = parentBlocks;
    if (groups.any)
        blocks = groups.ignoreParents ? groups.blocksRaycasts : parentBlocks && groups.blocksRaycasts;
    // Counting down inside the condition keeps the unsigned index from wrapping: 3 children give
    // 2, 1, 0, and none gives no pass at all.
    for (size_t i = at.ChildCount(); i-- > 0;) {
        const Transform& child = *at.GetChild(i);
        if (Graphic* hit = HitIn(child, ChildFrame(frame, child), screen, point, blocks, false)) return hit;
    }
    // Tested after the children, because a group below may ignore its parents and catch the ray
    // although this object does not.
    if (!blocks || !UiKinds::Has(object, UiKinds::Graphic)) return nullptr;
    for (size_t i = object.ComponentCount(); i-- > 0;) {
        auto* graphic = dynamic_cast<Graphic*>(object.GetComponentAt(i));
        if (graphic != nullptr && Catches(*graphic, frame, screen, point)) return graphic;
    }
    return nullptr;
}

}  // namespace

RaycastHit UiRaycastWalk::Cast(Vector2 screen) {
    std::vector<Canvas*>& canvases = SortedCanvases();
    SortCanvases(canvases);
    for (Canvas* canvas : canvases) {
        if (!HasEnabledRaycaster(*canvas->GetGameObject())) continue;
        const Start start = StartOf(*canvas);
        if (Graphic* graphic =
                HitIn(*canvas->GetTransform(), start.frame, start.screen, screen, BlocksAbove(*canvas), true))
            return {graphic->GetGameObject(), graphic, canvas};
    }
    return {};
}

}  // namespace Engine::UI

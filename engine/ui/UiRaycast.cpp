/*
 * Finds the topmost graphic under a screen point from a flat list kept between casts. Cast and
 * Candidates first compare the stored count with HierarchyChanges; when the list is out of date,
 * Rebuild sorts the canvases and Collect walks their trees depth first, appending active graphics
 * with their screen rects. Because the list runs from bottom to top, Cast reads it backwards and
 * stops at the first match.
 */
#include "engine/ui/UiRaycast.h"

#include <cstdint>
#include <ranges>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/HierarchyChanges.h"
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
constexpr size_t kExpectedCandidates = 512;

// Both lists hold raw pointers, so they are read only after Fresh has confirmed the count or a
// rebuild has refilled them; destroying an object changes that count.
struct Cache {
    std::vector<RaycastCandidate> candidates;
    std::vector<Canvas*> sortedCanvases;
    uint64_t changes = 0;
    bool built = false;

    Cache() {
        candidates.reserve(kExpectedCandidates);
        sortedCanvases.reserve(kExpectedCanvases);
    }
};

// At namespace scope rather than in a function: a cast is hot and skips the guard of a local static.
Cache cache_;

Cache& Current() { return cache_; }

const bool registeredReset = Resettables::Register("Engine.UI.UiRaycast", [] { UiRaycast::Reset(); });

// Canvas sorting, group blocking and the screen size are counted by HierarchyChanges too.
bool Fresh(const Cache& cache) { return cache.built && cache.changes == HierarchyChanges::Count(); }

void AddCandidate(Graphic& graphic, const Frame& frame, const Screen& screen, Canvas& canvas, Cache& cache) {
    if (!graphic.IsActiveAndEnabled()) return;
    // The cast is unchecked: an exact frame must come only with a UiRect as the object's
    // transform. Otherwise the graphic is asked for its rect, and one without a rect is left out.
    if (frame.exact) {
        const auto& rect = *static_cast<const UiRect*>(graphic.GetTransform());
        cache.candidates.push_back({ScreenRectOf(frame, rect, screen), &graphic, &canvas});
    } else if (const UiRect* rect = graphic.Rect()) {
        cache.candidates.push_back({rect->ScreenRect(), &graphic, &canvas});
    }
}

// Draw order: the object itself, then its children from the first.
void Collect(const Transform& at, const Frame& frame, const Screen& screen, bool parentBlocks, bool start,
             Canvas& canvas, Cache& cache) {
    const GameObject& object = *at.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    if (!start && WalkSkips(object)) return;
    const CanvasGroup::Combined groups = CanvasGroup::OfObject(object);
    // A group that ignores parents replaces the inherited answer, while others can only narrow it:
    // with parentBlocks false, a group whose blocksRaycasts is true still gives false, but with
    // ignoreParents it gives true.
    bool blocks = parentBlocks;
    if (groups.any)
        blocks = groups.ignoreParents ? groups.blocksRaycasts : parentBlocks && groups.blocksRaycasts;
    if (blocks && UiKinds::Has(object, UiKinds::Graphic)) {
        for (size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto* graphic = dynamic_cast<Graphic*>(object.GetComponentAt(i)))
                AddCandidate(*graphic, frame, screen, canvas, cache);
    }
    // The children are visited even when blocks is false, since a group further down may ignore
    // its parents.
    for (const Transform* child : at.Children())
        Collect(*child, ChildFrame(frame, *child), screen, blocks, false, canvas, cache);
}

void Rebuild(Cache& cache) {
    cache.candidates.clear();
    SortCanvases(cache.sortedCanvases);
    // The lowest canvas first, so that the list runs in draw order.
    for (Canvas* canvas : std::views::reverse(cache.sortedCanvases)) {
        if (!HasEnabledRaycaster(*canvas->GetGameObject())) continue;
        const Start start = StartOf(*canvas);
        // A nested canvas starts its own walk, so the groups above it come in through BlocksAbove.
        Collect(*canvas->GetTransform(), start.frame, start.screen, BlocksAbove(*canvas), true, *canvas,
                cache);
    }
    cache.changes = HierarchyChanges::Count();
    cache.built = true;
}

}  // namespace

const std::vector<RaycastCandidate>& UiRaycast::Candidates() {
    Cache& cache = Current();
    if (!Fresh(cache)) Rebuild(cache);
    return cache.candidates;
}

RaycastHit UiRaycast::Cast(Vector2 screen) {
    Cache& cache = Current();
    if (!Fresh(cache)) [[unlikely]]
        Rebuild(cache);
    const std::vector<RaycastCandidate>& candidates = cache.candidates;
    for (const RaycastCandidate& candidate : std::views::reverse(candidates))
        if (candidate.screenRect.Contains(screen) && candidate.graphic->RaycastTarget() &&
            candidate.graphic->PassesRaycastFilters(screen))
            return {candidate.graphic->GetGameObject(), candidate.graphic, candidate.canvas};
    return {};
}

void UiRaycast::Reset() {
    Cache& cache = Current();
    cache.candidates.clear();
    cache.sortedCanvases.clear();
    cache.changes = 0;
    // A stored count of 0 could equal the live one, so it is this flag that forces the next
    // rebuild.
    cache.built = false;
}

}  // namespace Engine::UI

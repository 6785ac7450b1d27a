#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/HierarchyChanges.h"
#include "engine/objects/WeakRef.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class UiRect;

// The root of a drawn interface: the screen shows it and its subtree while the component is enabled.
// A canvas below another one draws in its parent canvas's order unless it overrides the sorting.
//
// Canvas units are the local units of the canvas object's root rect (screen pixels over its scale
// factor, origin at the rect's pivot). World points: through the world camera onto the plane of the
// root rect when the canvas has one, else the root rect's own transform of canvas units.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrideSorting) {
        if (overrideSorting == overrideSorting_) return;
        overrideSorting_ = overrideSorting;
        HierarchyChanges::Note();
    }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        if (order == sortingOrder_) return;
        sortingOrder_ = order;
        HierarchyChanges::Note();
    }
    // Its own order when it is a root canvas or overrides the sorting, else its parent canvas's.
    int EffectiveSortingOrder() const;

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    // The outermost enabled canvas at or above this one.
    Canvas* RootCanvas();
    // The nearest enabled canvas above this one, or null.
    Canvas* ParentCanvas() const;
    // A root canvas or one that overrides the sorting: the raycast walks it on its own.
    bool IsSortingRoot() const { return overrideSorting_ || IsRootCanvas(); }

    // Sprite pixels that make one canvas unit at a sprite's own pixels per unit (100). A change tells the
    // behaviours below (UiNotice::CanvasChanged). A value not above 0 or not finite is refused with an
    // error line.
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);

    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world) const;
    // The root rect in canvas units; the screen in pixels when the object has no rect.
    Engine::Rect CanvasRect() const;

    // Every live canvas in creation order (enabled or not), for the raycaster.
    static const std::vector<Canvas*>& All();
    // The outermost transforms above the canvases, each once, in the order of their first canvas: the
    // interface trees that the driver searches and the dump writes.
    static std::vector<Transform*> TreeRoots();
    // Creation order; among equal sorting orders the later canvas draws on top.
    uint64_t Sequence() const { return sequence_; }

protected:
    void OnEnable() override;

private:
    const UiRect* Root() const;

    WeakRef<Camera> worldCamera_;
    uint64_t sequence_ = 0;
    uint32_t kindSlot_ = 0;
    float referencePixelsPerUnit_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace Engine::UI

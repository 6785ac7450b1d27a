#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Transform.h"

namespace Engine::UI {

// The transform of an interface object: a rectangle placed inside its parent's rect by anchors (0..1
// of the parent's size), a pivot (0..1 of its own size) and the anchored position (the pivot's offset
// from the point the anchors give). Its size is (anchorMax - anchorMin) x parent size + sizeDelta.
// A root rect (its parent is no UiRect) fills the screen, divided by its scale factor.
// Create it with GameObject::Create<UiRect>(name, parent).
//
// Sizes and rects read from the parents at once. The local position that places the object, and the
// notices to its UiBehaviours (resized, parent changed), follow in the frame's layout phase or on
// RefreshAll(): a size change there moves and resizes the children as well. A new rect's first layout
// counts as a resize.
class UiRect : public Transform {
public:
    UiRect();
    ~UiRect() override;
    UiRect(const UiRect&) = delete;
    UiRect& operator=(const UiRect&) = delete;

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);

    // The pivot's offset from its anchor point; it follows moves of the local position.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // The lower left and upper right corners' offsets from the anchor corners.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // Screen pixels per unit of a root rect (a canvas sets it from its reference resolution). A value
    // that is not above 0 or not finite is refused with an error line and 1 is used.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    bool IsRoot() const { return ParentRect() == nullptr; }
    // The rect in local units around the pivot: x, y is its lower left corner.
    Engine::Rect Rect() const;
    // Screen pixels, origin bottom left: the bounds of the rect's corners through the transforms up to
    // its root rect, which covers the whole screen.
    Engine::Rect ScreenRect() const;
    // Maps a screen pixel into Rect()'s units, linearly across the screen rect; false (and `local`
    // untouched) when the rect has no width or no height on the screen.
    bool ScreenToLocal(Vector2 screenPoint, Vector2& local) const;
    const UiRect* RootRect() const;

    // Settles every changed rect now (the layout phase does it each frame) and sends the notices.
    // Allocation-free; a layout whose notices keep changing it is cut off with an error line.
    static void RefreshAll();

private:
    UiRect* ParentRect() const;
    Vector2 Size() const;
    // The point in the parent's local units where an anchored position of zero puts the pivot.
    Vector2 AnchorReference() const;
    void MarkDirty();
    // Keeps the anchored position across a change of the anchor reference; after a change of parent
    // the local position stays (and with it what SetParent kept).
    void SyncPosition();
    void Refresh();
    void ChangeAnchorsKeepingPosition(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    float scaleFactor_ = 1.0f;

    Vector2 appliedReference_;
    const Transform* knownParent_ = nullptr;
    Engine::Rect settledRect_;
    size_t registryIndex_ = 0;
    uint32_t kindSlot_ = 0;
    bool fresh_ = true;  // not yet placed under any parent
    bool dirty_ = false;
    bool parentNoticePending_ = false;
};

}  // namespace Engine::UI

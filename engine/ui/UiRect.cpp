/*
 * Lays out rectangles anchored to their parents and converts between their units and screen
 * pixels. Sizes are computed on demand up the chain of parent rects, while the local position is
 * stored in the transform and must be corrected when the anchor reference moves, which
 * SyncPosition does. Setters of the shape store a value and mark the rect; RefreshAll, registered
 * as a layout stage, then settles marked rects from parent to child and sends notices of new sizes
 * and parents. A shared registry holds the live rects, a dirty flag and the last seen screen size.
 */
#include "engine/ui/UiRect.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/HierarchyChanges.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiKinds.h"

namespace Engine::UI {

namespace {

// A notice may change the layout again; past this many passes in one refresh it waits for the next.
constexpr int kMaxLayoutPasses = 16;

struct Registry {
    std::vector<UiRect*> rects;  // every live rect; each knows its index
    bool anyDirty = false;
    int screenWidth = -1;
    int screenHeight = -1;
};

// Built on first use, so it exists for whichever rect or registration needs it first.
Registry& Rects() {
    static Registry registry;
    return registry;
}

// The rects belong to live objects (they leave the list as they are destroyed); only the memos reset.
const bool registeredReset = Resettables::Register("Engine.UI.UiRect", [] {
    // Raising the flag makes the next refresh scan the rects that are left, and a size of -1
    // matches no screen, so their roots are marked again.
    Rects().anyDirty = !Rects().rects.empty();
    Rects().screenWidth = -1;
    Rects().screenHeight = -1;
});

// The comma expression turns the registration into a value, so that it runs while the statics are
// initialised.
const bool registeredPhase = (FrameLoop::AddLayoutSystem(LayoutStage::Rects, &UiRect::RefreshAll), true);

bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A single NaN would spread through Size and AnchorReference to every rect below, so setters ask
// here first and leave their value alone on false.
bool Accept(Vector2 value, const char* what, const std::string& name) {
    if (IsFinite(value)) return true;
    Log::Error(fmt::format("The {} ({}, {}) of '{}' is not a finite value; it stays as it was", what, value.x,
                           value.y, name));
    return false;
}

float SafeDivide(float value, float by) {
    return by != 0.0f ? value / by : 0.0f;
}

}  // namespace

UiRect::UiRect() : kindSlot_(UiKinds::Add(*GetGameObject(), UiKinds::Rect)) {
    Registry& registry = Rects();
    // Taken before the push, so it is the place the rect is about to get.
    registryIndex_ = registry.rects.size();
    registry.rects.push_back(this);
    MarkDirty();
}

UiRect::~UiRect() {
    UiKinds::Remove(kindSlot_, UiKinds::Rect);
    std::vector<UiRect*>& rects = Rects().rects;
    // Removal without shifting: the last rect fills the gap and learns its new index. Destroying B
    // in A, B, C leaves A, C with C at 1. If this rect is the last, it is written onto itself and
    // popped.
    UiRect* last = rects.back();
    rects[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    rects.pop_back();
}

// Null both without a parent and under a plain transform; in either case the rect counts as a root
// and takes its size from the screen.
UiRect* UiRect::ParentRect() const {
    // A rect is only ever its object's transform, so the kind table answers without a cast.
    Transform* parent = Parent();
    return parent != nullptr && UiKinds::Has(*parent->GetGameObject(), UiKinds::Rect)
               ? static_cast<UiRect*>(parent)
               : nullptr;
}

const UiRect* UiRect::RootRect() const {
    const UiRect* rect = this;
    while (const UiRect* parent = rect->ParentRect()) rect = parent;
    return rect;
}

// The anchors claim a share of the parent and sizeDelta_ is added: anchors 0.25 and 0.75 in a
// parent 400 wide with a delta of 20 give 220. A root 800 pixels wide with a scale factor of 4 is
// 200 units wide.
Vector2 UiRect::Size() const {
    if (const UiRect* parent = ParentRect())
        return Vector2::Scale(anchorMax_ - anchorMin_, parent->Size()) + sizeDelta_;
    return Vector2{static_cast<float>(Platform::ScreenWidth()),
                   static_cast<float>(Platform::ScreenHeight())} /
           scaleFactor_;
}

// The pivot is the origin of local space: a width of 200 with a pivot of 0.5 runs from -100 to
// 100.
Engine::Rect UiRect::Rect() const {
    const Vector2 size = Size();
    return {-Vector2::Scale(pivot_, size), size};
}

// The point in the parent's space from which the anchored position is measured. In a parent
// running from -200 to 200, anchors 0 and 1 with a pivot of 0.25 give -200 + 400 x 0.25 = -100.
Vector2 UiRect::AnchorReference() const {
    const UiRect* parent = ParentRect();
    if (parent == nullptr) return Vector2::Zero();
    const Engine::Rect area = parent->Rect();
    const Vector2 pivotAnchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return area.Position() + Vector2::Scale(area.Size(), pivotAnchor);
}

Vector2 UiRect::AnchoredPosition() const {
    const Vector3 local = LocalPosition();
    // A const getter cannot synchronise, so it foretells what SyncPosition would do: after a
    // change of parent the local position stays and the new reference applies; otherwise the
    // position still rests on the applied one.
    const bool reparented = !fresh_ && Parent() != knownParent_;
    const Vector2 reference = reparented ? AnchorReference() : appliedReference_;
    return Vector2{local.x, local.y} - reference;
}

void UiRect::SetAnchoredPosition(Vector2 position) {
    if (!Accept(position, "anchored position", Name())) return;
    // Brings appliedReference_ up to date; the new position would otherwise be added to an old
    // reference.
    SyncPosition();
    const Vector2 local = appliedReference_ + position;
    SetLocalPosition({local.x, local.y, LocalPosition().z});
}

void UiRect::SetAnchorMin(Vector2 anchor) {
    if (Accept(anchor, "anchor min", Name())) ChangeAnchorsKeepingPosition(anchor, anchorMax_, pivot_);
}

void UiRect::SetAnchorMax(Vector2 anchor) {
    if (Accept(anchor, "anchor max", Name())) ChangeAnchorsKeepingPosition(anchorMin_, anchor, pivot_);
}

void UiRect::SetPivot(Vector2 pivot) {
    if (Accept(pivot, "pivot", Name())) ChangeAnchorsKeepingPosition(anchorMin_, anchorMax_, pivot);
}

void UiRect::ChangeAnchorsKeepingPosition(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    // Called twice on purpose. The first call settles a new or resized parent against the old
    // anchors; the second then sees nothing but the change of anchors and shifts the local
    // position by it, so the anchored position survives.
    SyncPosition();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    SyncPosition();
    MarkDirty();
}

void UiRect::SetSizeDelta(Vector2 sizeDelta) {
    if (!Accept(sizeDelta, "size delta", Name())) return;
    SyncPosition();
    sizeDelta_ = sizeDelta;
    SyncPosition();
    MarkDirty();
}

// Where the lower corner lies relative to the anchorMin point in the parent; the stretched share
// of the size cancels out.
Vector2 UiRect::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 UiRect::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void UiRect::SetOffsetMin(Vector2 offset) {
    if (!Accept(offset, "offset min", Name())) return;
    const Vector2 change = offset - OffsetMin();
    // Computed before the size changes, and moved by the share that keeps the opposite corner
    // still. With pivot 0.5, size delta 100 and position 0 the offsets are -50 and 50; a minimum
    // of -30 gives position 10 and delta 80, so the maximum stays 50.
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(change, Vector2::One() - pivot_);
    SetSizeDelta(sizeDelta_ - change);
    SetAnchoredPosition(anchored);
}

void UiRect::SetOffsetMax(Vector2 offset) {
    if (!Accept(offset, "offset max", Name())) return;
    const Vector2 change = offset - OffsetMax();
    // The mirror image: from the same start a maximum of 70 gives position 10 and delta 120, and
    // the minimum stays -50.
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(change, pivot_);
    SetSizeDelta(sizeDelta_ + change);
    SetAnchoredPosition(anchored);
}

void UiRect::SetScaleFactor(float factor) {
    // Unlike the other setters this one replaces a bad value instead of keeping the old one. Size
    // divides by the factor, so 0 must not get through.
    if (!std::isfinite(factor) || factor <= 0.0f) {
        Log::Error(fmt::format("The scale factor {} of '{}' is not above 0; 1 is used", factor, Name()));
        factor = 1.0f;
    }
    scaleFactor_ = factor;
    MarkDirty();
}

Engine::Rect UiRect::ScreenRect() const {
    const UiRect* root = RootRect();
    const Engine::Rect rootArea = root->Rect();
    // A root without width or height gives 0 pixels per unit here, not infinity.
    const Vector2 pixelsPerUnit{SafeDivide(static_cast<float>(Platform::ScreenWidth()), rootArea.width),
                                SafeDivide(static_cast<float>(Platform::ScreenHeight()), rootArea.height)};
    const Engine::Rect area = Rect();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Vector2 low{kInfinity, kInfinity};
    Vector2 high{-kInfinity, -kInfinity};
    // All four corners are needed because the rect may be turned. Each goes through world space
    // into the root's space, and the extremes form the upright box around them.
    for (const Vector2 corner :
         {area.Min(), Vector2{area.XMax(), area.YMin()}, Vector2{area.XMin(), area.YMax()}, area.Max()}) {
        const Vector3 inRoot = root->InverseTransformPoint(TransformPoint({corner.x, corner.y, 0.0f}));
        const Vector2 pixel = Vector2::Scale(Vector2{inRoot.x, inRoot.y} - rootArea.Min(), pixelsPerUnit);
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    return Engine::Rect::MinMax(low.x, low.y, high.x, high.y);
}

bool UiRect::ScreenToLocal(Vector2 screenPoint, Vector2& local) const {
    const Engine::Rect screen = ScreenRect();
    // An empty screen rect has no proportions to divide by; local is then left untouched.
    if (screen.width <= 0.0f || screen.height <= 0.0f) return false;
    const Engine::Rect own = Rect();
    // Maps by proportion: a point halfway across the screen rect lands halfway across the local
    // one, which is 0 with a centred pivot.
    local = {own.x + (screenPoint.x - screen.x) / screen.width * own.width,
             own.y + (screenPoint.y - screen.y) / screen.height * own.height};
    return true;
}

// Every setter of the rect's shape marks it; the ray targets follow at once, before the layout.
void UiRect::MarkDirty() {
    HierarchyChanges::NoteStructure();
    dirty_ = true;
    Rects().anyDirty = true;
}

void UiRect::SyncPosition() {
    const Transform* parent = Parent();
    const Vector2 reference = AnchorReference();
    // A new parent keeps the local position and takes over the reference. With the same parent, or
    // while fresh_ is set, the rect moves along with its reference instead.
    if (!fresh_ && parent != knownParent_) {
        // Setters come through here too, so the notice is left for Refresh to send.
        parentNoticePending_ = true;
    } else if (reference != appliedReference_) {
        const Vector3 local = LocalPosition();
        const Vector2 shift = reference - appliedReference_;
        SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    }
    knownParent_ = parent;
    appliedReference_ = reference;
    fresh_ = false;
}

void UiRect::Refresh() {
    // Cleared before anything is sent, so that a notice which changes this rect marks it again for
    // another pass.
    dirty_ = false;
    SyncPosition();
    if (parentNoticePending_) {
        parentNoticePending_ = false;
        UiBehaviour::SendToSubtree(*this, UiNotice::ParentChanged);
    }
    const Engine::Rect area = Rect();
    // A new pivot moves the area without resizing it: the children must follow, but no RectResized
    // is sent.
    const bool resized = area.Size() != settledRect_.Size();
    const bool changed = area != settledRect_;
    settledRect_ = area;
    if (resized) UiBehaviour::Send(*GetGameObject(), UiNotice::RectResized);
    // An unchanged area ends the descent; children marked for their own reasons are found by
    // RefreshAll.
    if (!changed) return;
    // The children hang from this rect's corners: they move, and stretched ones resize.
    for (size_t i = 0; i < ChildCount(); ++i)
        if (auto* child = dynamic_cast<UiRect*>(GetChild(i))) child->Refresh();
}

void UiRect::RefreshAll() {
    Registry& registry = Rects();
    // Roots read the screen size directly; the rects below follow when their root's area turns out
    // changed.
    if (registry.screenWidth != Platform::ScreenWidth() ||
        registry.screenHeight != Platform::ScreenHeight()) {
        registry.screenWidth = Platform::ScreenWidth();
        registry.screenHeight = Platform::ScreenHeight();
        for (UiRect* rect : registry.rects)
            if (rect->IsRoot()) rect->MarkDirty();
    }
    // A change of parent is made on the transform and does not mark the rect, so it is found by
    // comparison with the remembered parent.
    for (UiRect* rect : registry.rects)
        if (!rect->fresh_ && rect->Parent() != rect->knownParent_) rect->MarkDirty();
    for (int pass = 0; registry.anyDirty && pass < kMaxLayoutPasses; ++pass) {
        // Lowered before the scan, so that it is up afterwards only if something was marked
        // meanwhile. The scan uses an index because a new rect may reallocate the list.
        registry.anyDirty = false;
        // Rects a notice creates join at the end; one it changes behind the cursor waits for the next pass.
        for (size_t i = 0; i < registry.rects.size(); ++i)
            if (registry.rects[i]->dirty_) registry.rects[i]->Refresh();
    }
    // The flags stay up, so the next refresh goes on with the rects that are left.
    if (registry.anyDirty)
        Log::Error(
            "The interface layout did not settle: its notices keep changing it; the rest waits for the "
            "next frame");
}

}  // namespace Engine::UI

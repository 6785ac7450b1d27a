/*
 * Finds the masks that clip an object by walking up its ancestors, and works out the screen area
 * they leave. Both queries share one walk and differ in their visitor: one stops at the first
 * clipping mask, the other goes on to the root and narrows the area with each clip.
 */
#include "engine/ui/UiMask.h"

#include <algorithm>

#include "engine/objects/Transform.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

// Starts at the parent, so masks on the object itself do not count. A visitor that returns false
// ends the whole walk, not just the current ancestor.
template <class Visit>
void ForEachClippingMask(const GameObject& object, Visit visit) {
    for (const Transform* at = object.GetTransform()->Parent(); at != nullptr; at = at->Parent()) {
        if (!UiMask::ForEachClipOn(*at->GetGameObject(), visit)) return;
    }
}

}  // namespace

// The slot is stored so that the destructor can count the mask out without asking its object for
// it.
UiMask::UiMask() : kindSlot_(UiKinds::Add(*GetGameObject(), UiKinds::Mask)) {}

UiMask::~UiMask() {
    UiKinds::Remove(kindSlot_, UiKinds::Mask);
}

const UiMask* UiMask::MaskAbove(const GameObject& object) {
    const UiMask* found = nullptr;
    ForEachClippingMask(object, [&](const UiMask& mask, const UiRect&) {
        found = &mask;
        return false;
    });
    return found;
}

Rect UiMask::ClipAbove(const GameObject& object) {
    Rect clip = kNoClip;
    ForEachClippingMask(object, [&](const UiMask&, const UiRect& rect) {
        clip = Intersect(clip, rect.ScreenRect());
        return true;
    });
    return clip;
}

Rect UiMask::Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    // The lower bound wins over the upper one, so the size cannot go negative: spans 0 to 10 and
    // 20 to 30 give xMin 20 and xMax max(20, 10) = 20, a width of 0.
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

}  // namespace Engine::UI

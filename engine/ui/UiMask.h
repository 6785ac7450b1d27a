#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiKinds.h"

namespace Engine::UI {

class UiRect;

// Base of the masks: while active and enabled, a mask clips the descendants of its object to a rect
// on the screen. Rays outside the clip miss what is under the mask, and the dump shows clipped rects.
class UiMask : public UiBehaviour {
public:
    // Clips nothing (a sentinel that contains every screen point).
    static constexpr Rect kNoClip = Rect::MinMax(-1e30f, -1e30f, 1e30f, 1e30f);

    UiMask();
    ~UiMask() override;
    UiMask(const UiMask&) = delete;
    UiMask& operator=(const UiMask&) = delete;

    // The rect it clips to, or null when it clips nothing now (besides being off).
    virtual const UiRect* ClipRect() const = 0;
    bool Clips() const { return IsActiveAndEnabled() && ClipRect() != nullptr; }

    // The nearest clipping mask on an ancestor of the object (its own masks clip only its children).
    static const UiMask* MaskAbove(const GameObject& object);
    // The screen area the masks above leave to the object: kNoClip when none clips it.
    static Rect ClipAbove(const GameObject& object);
    // Calls visit(mask, clipRect) for each clipping mask on the object, in component order, reading
    // each clip rect once; stops when visit returns false, and then returns false.
    template <class Visit>
    static bool ForEachClipOn(const GameObject& holder, Visit visit);
    // The overlap of two areas; empty (zero size) at the nearer corner when they do not overlap.
    static Rect Intersect(const Rect& a, const Rect& b);

private:
    uint32_t kindSlot_ = 0;
};

template <class Visit>
bool UiMask::ForEachClipOn(const GameObject& holder, Visit visit) {
    if (!UiKinds::Has(holder, UiKinds::Mask)) return true;
    for (size_t i = 0; i < holder.ComponentCount(); ++i) {
        const auto* mask = dynamic_cast<const UiMask*>(holder.GetComponentAt(i));
        if (mask == nullptr || !mask->IsActiveAndEnabled()) continue;
        const UiRect* clip = mask->ClipRect();
        if (clip != nullptr && !visit(*mask, *clip)) return false;
    }
    return true;
}

}  // namespace Engine::UI

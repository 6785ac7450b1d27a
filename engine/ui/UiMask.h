#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/ui/UiBehaviour.h"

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
    // The overlap of two areas; empty (zero size) at the nearer corner when they do not overlap.
    static Rect Intersect(const Rect& a, const Rect& b);

private:
    uint32_t kindSlot_ = 0;
};

}  // namespace Engine::UI

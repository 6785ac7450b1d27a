/*
 * Fits one axis of the object's own rect to the minimum or preferred size that LayoutUtility
 * reports for it. The setters store a mode and mark the layout dirty when it differs; Fit does the
 * resizing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (horizontal_ == mode) return;
    horizontal_ = mode;
    MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (vertical_ == mode) return;
    vertical_ = mode;
    MarkDirty();
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    auto* rect = dynamic_cast<UiRect*>(GetTransform());
    if (mode == FitMode::Unconstrained || rect == nullptr) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(*rect, axis)
                                                : LayoutUtility::PreferredSize(*rect, axis);
    // Keeps the anchors: only the part of the size beyond the anchors' stretch changes.
    Vector2 sizeDelta = rect->SizeDelta();
    const Vector2 current = rect->Rect().Size();
    // A stretched rect 300 wide with a size delta of -20 and a target of 250 gets a delta of -70.
    AxisOf(sizeDelta, axis) += size - AxisOf(current, axis);
    if (sizeDelta != rect->SizeDelta()) rect->SetSizeDelta(sizeDelta);
}

}  // namespace Engine::UI

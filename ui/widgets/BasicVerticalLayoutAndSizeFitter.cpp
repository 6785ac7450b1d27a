/*
 * Stacks child rects downwards in a single pass and then fits its own height to them. A running
 * offset carries the layout from child to child and ends up as the height.
 */
#include "ui/widgets/BasicVerticalLayoutAndSizeFitter.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/UiRect.h"

namespace UI::Widgets {

using Engine::UI::UiRect;

BasicVerticalLayoutAndSizeFitter::BasicVerticalLayoutAndSizeFitter()
    : rectTransform_(dynamic_cast<UiRect*>(GetTransform())) {}

void BasicVerticalLayoutAndSizeFitter::Rebuild() {
    if (rectTransform_ == nullptr) return;
    float y = topPadding;
    for (Engine::Transform* child : rectTransform_->Children()) {
        auto* rect = dynamic_cast<UiRect*>(child);
        if (rect == nullptr || !child->GetGameObject()->ActiveSelf()) continue;
        rect->SetAnchorMin(childAnchor);
        rect->SetAnchorMax(childAnchor);
        rect->SetPivot(childAnchor);
        rect->SetAnchoredPosition({0.0f, -y});
        // The height is read after the anchors are set, because a stretched child's height depends
        // on them.
        y += rect->Rect().height + spacing;
    }
    // The vertical size, keeping the anchors: only the part beyond their stretch changes.
    const float height = y + bottomPadding - spacing;
    const Engine::Vector2 sizeDelta = rectTransform_->SizeDelta();
    // With a size delta and height of 50 and 115 wanted, the new delta is 50 + 115 - 50 = 115.
    rectTransform_->SetSizeDelta({sizeDelta.x, sizeDelta.y + height - rectTransform_->Rect().height});
}

}  // namespace UI::Widgets

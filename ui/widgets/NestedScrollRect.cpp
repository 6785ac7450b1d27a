/*
 * Decides once, at the start of a drag, whether this view or its ancestors handle it, and keeps to
 * that until the end. OnBeginDrag sets routeToParent_, the drag and end handlers follow it, and
 * the end clears it.
 */
#include "ui/widgets/NestedScrollRect.h"

#include <cmath>

#include "ui/widgets/UIExtensions.h"

namespace UI::Widgets {

using Engine::UI::PointerEventData;
using UI::Common::UIExtensions;

void NestedScrollRect::OnInitializePotentialDrag(const PointerEventData& event) {
    // The direction is not known yet, so the ancestors and this view are both prepared.
    UIExtensions::DoForParents<Engine::UI::IInitializePotentialDragHandler>(
        *this, [&](Engine::UI::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(event); });
    ScrollView::OnInitializePotentialDrag(event);
}

void NestedScrollRect::OnBeginDrag(const PointerEventData& event) {
    const float across = std::abs(event.delta.x);
    const float along = std::abs(event.delta.y);
    // With horizontal scrolling off, a delta of (-20, 2) goes to the ancestors, while (-10, 10)
    // fails both strict comparisons and stays. A view that scrolls both ways keeps every drag.
    routeToParent_ = (!Horizontal() && across > along) || (!Vertical() && across < along);
    if (routeToParent_)
        UIExtensions::DoForParents<Engine::UI::IBeginDragHandler>(
            *this, [&](Engine::UI::IBeginDragHandler& h) { h.OnBeginDrag(event); });
    else
        ScrollView::OnBeginDrag(event);
    onDragValueChanged.Invoke(event.delta);
}

void NestedScrollRect::OnDrag(const PointerEventData& event) {
    if (routeToParent_)
        UIExtensions::DoForParents<Engine::UI::IDragHandler>(
            *this, [&](Engine::UI::IDragHandler& h) { h.OnDrag(event); });
    else
        ScrollView::OnDrag(event);
    onDragValueChanged.Invoke(event.delta);
}

void NestedScrollRect::OnEndDrag(const PointerEventData& event) {
    if (routeToParent_)
        UIExtensions::DoForParents<Engine::UI::IEndDragHandler>(
            *this, [&](Engine::UI::IEndDragHandler& h) { h.OnEndDrag(event); });
    else
        ScrollView::OnEndDrag(event);
    // Cleared only after the end has been delivered, since the branch above still needs it.
    routeToParent_ = false;
}

}  // namespace UI::Widgets

/*
 * Republishes the scroll view's pointer handling as events and caches whether the canvas groups
 * allow interaction. A drag callback goes to the base class first and then to the listeners, so
 * they see the scroll state that the callback left behind. The cached answer is recomputed on
 * enabling, on a canvas group change and on a new parent, and IsInteractable combines it with the
 * widget's own flag.
 */
#include "ui/widgets/ScrollRectWithEvents.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Widgets {

using Engine::UI::PointerEventData;

void ScrollRectWithEvents::OnInitializePotentialDrag(const PointerEventData& event) {
    ScrollView::OnInitializePotentialDrag(event);
    OnInitializePotentialDragEvent.Invoke(event);
}

void ScrollRectWithEvents::OnBeginDrag(const PointerEventData& event) {
    ScrollView::OnBeginDrag(event);
    OnBeginDragEvent.Invoke(event);
}

void ScrollRectWithEvents::OnDrag(const PointerEventData& event) {
    ScrollView::OnDrag(event);
    OnDragEvent.Invoke(event);
}

void ScrollRectWithEvents::OnEndDrag(const PointerEventData& event) {
    // The base ends the drag before the event goes out, so a listener that asks Dragging() here
    // gets false, while in OnBeginDragEvent it gets true.
    ScrollView::OnEndDrag(event);
    OnEndDragEvent.Invoke(event);
}

void ScrollRectWithEvents::OnPointerDown(const PointerEventData& event) {
    OnPointerDownEvent.Invoke(event);
}

void ScrollRectWithEvents::OnPointerUp(const PointerEventData& event) {
    OnPointerUpEvent.Invoke(event);
}

void ScrollRectWithEvents::OnEnable() {
    ScrollView::OnEnable();
    RefreshGroupsAllowInteraction();
}

void ScrollRectWithEvents::OnCanvasGroupChanged() {
    ScrollView::OnCanvasGroupChanged();
    RefreshGroupsAllowInteraction();
}

void ScrollRectWithEvents::OnParentChanged() {
    ScrollView::OnParentChanged();
    RefreshGroupsAllowInteraction();
}

// Any new way for the groups above to change must lead here too, or IsInteractable keeps returning
// the old answer.
void ScrollRectWithEvents::RefreshGroupsAllowInteraction() {
    groupsAllowInteraction_ = Engine::UI::CanvasGroup::IsInteractable(*GetGameObject());
}

}  // namespace UI::Widgets

#include "ui/widgets/ScrollRectWithEvents.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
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

void ScrollRectWithEvents::RefreshGroupsAllowInteraction() {
    for (const Engine::Transform* at = GetTransform(); at != nullptr; at = at->Parent()) {
        const Engine::GameObject& object = *at->GetGameObject();
        canvasGroupCache_.clear();
        for (size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto* group = dynamic_cast<Engine::UI::CanvasGroup*>(object.GetComponentAt(i)))
                canvasGroupCache_.push_back(group);
        for (const Engine::UI::CanvasGroup* group : canvasGroupCache_) {
            if (group->Enabled() && !group->Interactable()) {
                groupsAllowInteraction_ = false;
                return;
            }
            if (group->IgnoreParentGroups()) {
                groupsAllowInteraction_ = true;
                return;
            }
        }
    }
    groupsAllowInteraction_ = true;
}

}  // namespace UI::Widgets

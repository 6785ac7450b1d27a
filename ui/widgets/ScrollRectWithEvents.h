#pragma once

#include "engine/events/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"

namespace UI::Widgets {

// A scroll view that publishes its drags and presses: each drag handler runs the scroll view's own
// handling, then raises its event; pointer down and up only raise theirs. Interactable while its own
// flag is set and the canvas groups above allow interaction.
class ScrollRectWithEvents : public Engine::UI::ScrollView,
                             public Engine::UI::IPointerDownHandler,
                             public Engine::UI::IPointerUpHandler {
public:
    using PointerEvent = Engine::Event<const Engine::UI::PointerEventData&>;

    PointerEvent OnInitializePotentialDragEvent;
    PointerEvent OnBeginDragEvent;
    PointerEvent OnDragEvent;
    PointerEvent OnEndDragEvent;
    PointerEvent OnPointerDownEvent;
    PointerEvent OnPointerUpEvent;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    virtual bool IsInteractable() const { return interactable_ && groupsAllowInteraction_; }

    void OnInitializePotentialDrag(const Engine::UI::PointerEventData& event) override;
    void OnBeginDrag(const Engine::UI::PointerEventData& event) override;
    void OnDrag(const Engine::UI::PointerEventData& event) override;
    void OnEndDrag(const Engine::UI::PointerEventData& event) override;
    void OnPointerDown(const Engine::UI::PointerEventData& event) override;
    void OnPointerUp(const Engine::UI::PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnCanvasGroupChanged() override;
    void OnParentChanged() override;

private:
    // Whether the canvas groups at and above its object allow interaction.
    void RefreshGroupsAllowInteraction();

    bool interactable_ = true;
    bool groupsAllowInteraction_ = true;
};

}  // namespace UI::Widgets

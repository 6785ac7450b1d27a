/*
 * Turns the pointer interface calls on its object into two events, so that other code can listen
 * for down and up without being a handler itself. It does not look at a toggle's value: a tap
 * gives one down and one up whether the toggle goes on or off.
 */
#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/ui/PointerEvents.h"

namespace UI::Toggles {

// Passes the raw presses and releases of its object on, with the pointer's data.
class ToggleHandler : public Engine::Component,
                      public Engine::UI::IPointerDownHandler,
                      public Engine::UI::IPointerUpHandler {
public:
    Engine::Event<const Engine::UI::PointerEventData&>& OnPointerDownEvent() { return onPointerDown_; }
    Engine::Event<const Engine::UI::PointerEventData&>& OnPointerUpEvent() { return onPointerUp_; }

    void OnPointerDown(const Engine::UI::PointerEventData& event) override { onPointerDown_.Invoke(event); }
    void OnPointerUp(const Engine::UI::PointerEventData& event) override { onPointerUp_.Invoke(event); }

private:
    Engine::Event<const Engine::UI::PointerEventData&> onPointerDown_;
    Engine::Event<const Engine::UI::PointerEventData&> onPointerUp_;
};

}  // namespace UI::Toggles

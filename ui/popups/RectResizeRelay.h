#pragma once

#include "engine/events/Event.h"
#include "engine/ui/UiBehaviour.h"

namespace UI::Popups {

// Tells a component that is no interface behaviour itself (a screen controller) when its object's rect
// changed size, and when the object comes back on, since a rect resized while it was off sends nothing.
class RectResizeRelay : public Engine::UI::UiBehaviour {
public:
    Engine::Event<> resized;

protected:
    void OnEnable() override { resized.Invoke(); }
    void OnRectResized() override { resized.Invoke(); }
};

}  // namespace UI::Popups

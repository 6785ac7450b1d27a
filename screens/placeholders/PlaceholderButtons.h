#pragma once

#include <functional>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/objects/WeakRef.h"
#include "screens/placeholders/ScreenDefinition.h"

namespace UI::Buttons {
class CustomButton;
}

namespace UI::Placeholders {

// The buttons of a placeholder screen besides a popup's close button, and what each does when pressed.
class PlaceholderButtons {
public:
    struct Binding {
        Engine::WeakRef<Buttons::CustomButton> button;
        ButtonAction action = ButtonAction::Close;
    };

    // Set by the template builder.
    std::vector<Binding> bindings;

    // Listens to every button's clicks; `close` closes the screen.
    void Bind(std::function<void()> close);
    // What a press of a button with this action does.
    void Press(ButtonAction action);

private:
    std::vector<Engine::Subscription> clicks_;
    std::function<void()> close_;
};

}  // namespace UI::Placeholders

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/objects/WeakRef.h"
#include "screens/placeholders/ScreenDefinition.h"

namespace UI::Buttons {
class CustomButton;
}

namespace UI::Placeholders {

// The buttons of a placeholder screen and what each does. A button that requests a level is locked, with
// every other level button of the screen, from its first press until the request is refused or the screen
// opens again, so that nothing is started, paid or left twice.
class PlaceholderButtons {
public:
    struct Binding {
        Engine::WeakRef<Buttons::CustomButton> button;
        ButtonAction action = ButtonAction::Close;
    };

    // Set by the template builder.
    std::vector<Binding> bindings;

    // Listens to every button's clicks; `closeScreen` closes the screen (the Close action and the coin
    // continue), `name` is the screen's, for the log.
    void Bind(std::function<void()> closeScreen, std::string name);
    // The screen opens again: its level buttons take presses once more.
    void Unlock() { locked_ = false; }
    bool Locked() const { return locked_; }
    // What a press of a button with this action does.
    void Press(ButtonAction action);

private:
    std::vector<Engine::Subscription> clicks_;
    std::function<void()> closeScreen_;
    std::string name_;
    bool locked_ = false;
};

}  // namespace UI::Placeholders

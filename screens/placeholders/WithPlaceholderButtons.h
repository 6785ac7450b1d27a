#pragma once

#include <string>

#include "screens/placeholders/PlaceholderButtons.h"

namespace UI::Placeholders {

// A screen base with the buttons of its placeholder: bound when the screen is created, unlocked (and the
// rewarded continue shown or hidden) each time it opens. Windows close themselves for the Close action;
// panels have nothing to close.
template <class TScreen>
class WithPlaceholderButtons : public TScreen {
public:
    PlaceholderButtons& Buttons() { return buttons_; }

protected:
    void AddListeners() override {
        TScreen::AddListeners();
        buttons_.Bind({.owner = this,
                       .id = [this] { return this->ScreenId(); },
                       .close =
                           [this] {
                               if constexpr (requires { this->UI_Close(); }) this->UI_Close();
                           },
                       .name = this->GetGameObject()->Name()});
    }
    void On_UIOpen() override {
        TScreen::On_UIOpen();
        buttons_.Open();
    }

private:
    PlaceholderButtons buttons_;
};

}  // namespace UI::Placeholders

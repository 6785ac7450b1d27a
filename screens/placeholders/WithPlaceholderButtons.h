#pragma once

#include <string>

#include "screens/placeholders/PlaceholderButtons.h"

namespace UI::Placeholders {

// A screen base with the buttons of its placeholder, bound when the screen is created. Windows close
// themselves for the Close action; panels have nothing to close.
template <class TScreen>
class WithPlaceholderButtons : public TScreen {
public:
    PlaceholderButtons& Buttons() { return buttons_; }

protected:
    void AddListeners() override {
        TScreen::AddListeners();
        buttons_.Bind([this] {
            if constexpr (requires { this->UI_Close(); }) this->UI_Close();
        });
    }

private:
    PlaceholderButtons buttons_;
};

}  // namespace UI::Placeholders

/*
 * Connects each bound button's clicks to Press, which carries out its action.
 */
#include "screens/placeholders/PlaceholderButtons.h"

#include <utility>

#include "ui/buttons/CustomButton.h"

namespace UI::Placeholders {

void PlaceholderButtons::Bind(std::function<void()> close) {
    close_ = std::move(close);
    // Drops the earlier subscriptions, so that binding again doesn't make one click press twice.
    // Buttons that no longer exist are skipped below.
    clicks_.clear();
    for (const Binding& binding : bindings)
        if (Buttons::CustomButton* button = binding.button.Get())
            clicks_.push_back(
                button->OnClick().Subscribe([this, action = binding.action] { Press(action); }));
}

void PlaceholderButtons::Press(ButtonAction action) {
    switch (action) {
        case ButtonAction::Close:
            if (close_) close_();
            return;
    }
}

}  // namespace UI::Placeholders

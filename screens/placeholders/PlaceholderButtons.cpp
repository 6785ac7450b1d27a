#include "screens/placeholders/PlaceholderButtons.h"

#include <fmt/format.h>

#include <utility>

#include "core/logging/AppLog.h"
#include "economy/buttons/CustomButton.h"
#include "screens/placeholders/LevelButtonActions.h"

namespace UI::Placeholders {

void PlaceholderButtons::Bind(std::function<void()> closeScreen, std::string name) {
    closeScreen_ = std::move(closeScreen);
    name_ = std::move(name);
    clicks_.clear();
    for (const Binding& binding : bindings)
        if (Buttons::CustomButton* button = binding.button.Get())
            clicks_.push_back(
                button->OnClick().Subscribe([this, action = binding.action] { Press(action); }));
}

void PlaceholderButtons::Press(ButtonAction action) {
    if (action == ButtonAction::Close) {
        if (closeScreen_) closeScreen_();
        return;
    }
    if (locked_) {
        ::Common::AppLog::Info(
            fmt::format("{}: {} ignored, the last request is under way", name_, Engine::ToString(action)),
            "PlaceholderButtons");
        return;
    }
    locked_ = true;
    switch (action) {
        case ButtonAction::Play:
            locked_ = LevelButtonActions::Play();
            break;
        case ButtonAction::Next:
            LevelButtonActions::Next();
            break;
        case ButtonAction::Retry:
            LevelButtonActions::Retry();
            break;
        case ButtonAction::CoinContinue:
            if (!LevelButtonActions::CoinContinue(closeScreen_)) {
                ::Common::AppLog::Info(fmt::format("{}: the gold does not cover the continue ({})", name_,
                                                   LevelButtonActions::ContinuePrice()),
                                       "PlaceholderButtons");
                locked_ = false;
            }
            break;
        case ButtonAction::HomeAfterSuccess:
            LevelButtonActions::HomeAfterSuccess();
            break;
        case ButtonAction::HomeAfterFail:
            LevelButtonActions::HomeAfterFail();
            break;
        case ButtonAction::GiveUp:
            LevelButtonActions::GiveUp();
            break;
        case ButtonAction::Close:
            break;
    }
}

}  // namespace UI::Placeholders

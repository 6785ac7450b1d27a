#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/objects/WeakRef.h"
#include "screens/placeholders/ScreenDefinition.h"
#include "ui/ads/AdOrigins.h"
#include "ui/framework/ScreenId.h"

namespace Engine {
class Component;
}

namespace UI::Buttons {
class CustomButton;
}

namespace UI::Placeholders {

// The buttons of a placeholder screen and what each does. A button that requests a level or an ad is
// locked, with every other level button of the screen (they take no taps), from its first press until
// the request is refused or the screen opens again, so that nothing is started, paid or left twice.
//
// The level-end buttons (next, retry, home, the give-up's home) pass through a potential interstitial
// first and send their request in its completion; the rewarded continue waits for its ad's answer.
class PlaceholderButtons {
public:
    struct Binding {
        Engine::WeakRef<Buttons::CustomButton> button;
        ButtonAction action = ButtonAction::Close;
    };

    // What the buttons need of their screen.
    struct Screen {
        // An ad's answer does nothing once this is destroyed: only a reload destroys the screens, and the
        // reloaded game starts over from its home screen, where a request of the old level has no place.
        Engine::WeakRef<Engine::Component> owner;
        // Sent with the ad requests; read at the press.
        std::function<ScreenId()> id;
        // The Close action and the continues close the screen.
        std::function<void()> close;
        // For the log.
        std::string name;
    };

    // Set by the template builder.
    std::vector<Binding> bindings;

    // Listens to every button's clicks.
    void Bind(Screen screen);
    // The screen opens: its level buttons take presses once more, and the rewarded continue shows when
    // it is offered.
    void Open();
    bool Locked() const { return locked_; }
    // What a press of a button with this action does.
    void Press(ButtonAction action);

private:
    void SetLocked(bool locked);
    // Dispatches the interstitial request; `action` runs in its completion.
    void AfterInterstitial(ButtonAction pressed, SDKBinding::Ads::InterstitialAdOrigin origin,
                           void (*action)());
    void RequestRewardedContinue();
    // The screen's id for the ad requests, read at the press.
    ScreenId CurrentId() const;
    // Whether an answer for `pressed` is the one awaited; a second answer is refused with a line, so
    // that a repeated callback neither grants nor starts twice.
    bool TakeAnswer(ButtonAction pressed);

    std::vector<Engine::Subscription> clicks_;
    Screen screen_;
    bool locked_ = false;
    // The press whose ad has not answered yet.
    std::optional<ButtonAction> awaiting_;
};

}  // namespace UI::Placeholders

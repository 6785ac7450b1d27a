#pragma once

#include <optional>
#include <string>

namespace Game::Bot {

// The buttons of the home screen, the level-end popups, the booster buy popup and the reward claim
// popup, pressed by name as a player's finger would (Engine::UI::UiDriver::Click on the path given
// here), for the scripted player and --drive.
class PopupPresses {
public:
    enum class Press {
        Play,
        Next,
        Retry,
        Continue,
        // The fail popup's continue for a rewarded ad, when it offers one.
        RewardedContinue,
        Home,
        // The buy popup: a rewarded ad, coins, or no booster.
        WatchAd,
        Buy,
        Close,
        // The reward claim popup: doubled by a rewarded ad, or taken as it is.
        Collect,
        Claim,
        // The chest-opening popup: opens the chest once it has come in (then Claim takes its rewards).
        Open,
    };

    // How long a player waits for a button that shows only after an animation.
    static constexpr double kHiddenButtonPatienceSeconds = 10.0;

    // The window that has the foreground: its screen id, or empty when none has.
    static std::string CurrentWindow();
    // The path of the press's button on the current window ("LevelSuccessPopup/HomeButton"), or empty
    // when the current window has no such button (another screen is on top, or none).
    static std::optional<std::string> ButtonFor(Press press);
    // Whether the press's button on the current window shows only after an animation, so that a player
    // waits for it while it is hidden.
    static bool WaitsWhileHidden(Press press);
    // The current popup's close button, when it is a popup that only closes.
    static std::optional<std::string> CloseButtonOfCurrentPopup();

    // The in-level settings popup's home (not built yet): finishes input and goes home as it would.
    static void QuitFromSettings();
};

}  // namespace Game::Bot

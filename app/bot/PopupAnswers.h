#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Bot {

// The buttons the scripted player (and --drive) press on each screen, declared per screen by its id and
// the button's path under it ("Popup/Button", "Popup/Panel/Button"). A popup's own answers (optional and
// awaited ones) are pressed by PopupAnswerer in their order, each once; chosen buttons only when the
// player decides to (the home screen's play, the level-end choices), and a screen whose answers are all
// chosen is left to those decisions. A popup declared with no button is left for the game to close
// (or, the required update, holds the game: the runs end there); a popup not declared at all is closed by its
// CloseButton. Each new popup adds its row here.
class PopupAnswers {
public:
    // The decisions of the player that press a button.
    enum class Choice {
        Play,
        Next,
        Retry,
        Continue,
        RewardedContinue,
        LetMeFail,
        Home,
        DoubleGold,
        Claim,
        Refill,
        RewardedRefill,
        Close
    };
    enum class Kind {
        // Pressed when shown; passed over when the popup does not show it (no ad to watch).
        Optional,
        // Shown only after an animation: waited for while the popup stays current.
        Awaited,
        // Pressed only by the player's decision.
        Chosen,
    };
    struct Answer {
        std::string_view button;
        Kind kind = Kind::Optional;
        // The decision it stands for, by which a drive names it too; always set for a chosen answer.
        std::optional<Choice> choice;
    };
    struct Row {
        std::string_view popup;
        std::vector<Answer> answers;
    };

    static constexpr Answer Optional(std::string_view button, std::optional<Choice> choice = std::nullopt) {
        return {button, Kind::Optional, choice};
    }
    static constexpr Answer Awaited(std::string_view button, std::optional<Choice> choice = std::nullopt) {
        return {button, Kind::Awaited, choice};
    }
    static constexpr Answer Chosen(Choice choice, std::string_view button) {
        return {button, Kind::Chosen, choice};
    }

    // What the command line chooses for the player: its press on the notification permission popup, and
    // the stars it gives and submits on the pre-rating popup (none: it closes the popup).
    struct ChosenAnswers {
        bool allowNotifications = true;
        std::optional<int> rating;
    };

    // The game's popups, answered with the default choices (the permission allowed, the rating closed).
    static const std::vector<Row>& Rows();
    // The same rows with the command line's choices.
    static std::vector<Row> Rows(const ChosenAnswers& chosen);
    // The popup's row in `rows`, or null when it is not declared there.
    static const Row* Of(std::string_view popup, const std::vector<Row>& rows = Rows());

    // The window that has the foreground: its screen id, or empty when none has.
    static std::string CurrentWindow();
    // Whether the current window is a popup.
    static bool CurrentIsPopup();
    // The screen the player faces: the current window, else the paged menu's home page while it is the
    // selected one ("HomePanel"), else empty.
    static std::string CurrentScreen();
    // The path of the choice's button on the current screen ("LevelSuccessPopup/HomeButton"), or empty
    // when it has no such button (another screen is on top, or none).
    static std::optional<std::string> ButtonFor(Choice choice);
    static std::string PathOf(std::string_view popup, std::string_view button);
};

}  // namespace Game::Bot

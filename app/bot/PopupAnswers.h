#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Bot {

// The buttons the scripted player (and --drive) press on each popup, declared per popup by screen id and
// button name (the path "Popup/Button"). A popup's answers are pressed in their order, each once, by
// PopupAnswerer; chosen buttons only when the player decides to (the home screen's play, the level-end
// choices). A popup declared with no button is left for the game to close; a popup not declared at all
// is closed by its CloseButton. Each new popup adds its row here.
class PopupAnswers {
public:
    // The decisions of the player that press a button.
    enum class Choice { Play, Next, Retry, Continue, RewardedContinue, Home };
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
        Choice choice = Choice::Home;  // Chosen only
    };
    struct Row {
        std::string_view popup;
        std::vector<Answer> answers;
    };

    static constexpr Answer Optional(std::string_view button) { return {button, Kind::Optional}; }
    static constexpr Answer Awaited(std::string_view button) { return {button, Kind::Awaited}; }
    static constexpr Answer Chosen(Choice choice, std::string_view button) {
        return {button, Kind::Chosen, choice};
    }

    // The game's popups.
    static const std::vector<Row>& Rows();
    // The popup's row in `rows`, or null when it is not declared there.
    static const Row* Of(std::string_view popup, const std::vector<Row>& rows = Rows());

    // The window that has the foreground: its screen id, or empty when none has.
    static std::string CurrentWindow();
    // Whether the current window is a popup.
    static bool CurrentIsPopup();
    // The path of the choice's button on the current window ("LevelSuccessPopup/HomeButton"), or empty
    // when the current window has no such button (another screen is on top, or none).
    static std::optional<std::string> ButtonFor(Choice choice);
    static std::string PathOf(std::string_view popup, std::string_view button);
};

}  // namespace Game::Bot

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game::Bot {

class TouchPlayer;

// --language: at its first visit of the menu the player opens the settings from the home screen, then
// the languages, picks the language's button, and closes the languages popup and the settings, each
// button pressed once it takes a tap. A button that takes none within kButtonWaitSeconds ends the pick
// with an error line. Once per run.
class LanguagePick {
public:
    static constexpr double kButtonWaitSeconds = 10.0;

    LanguagePick(TouchPlayer& touch, std::string code) : touch_(touch), code_(std::move(code)) {}

    // Presses the next button when it takes a tap; true while the pick holds the menu.
    bool Step();
    bool Started() const { return !buttons_.empty(); }
    bool Done() const { return done_; }

    // The codes of the game's languages, in the order of its terms asset; empty (with an error line) when
    // the asset is unreadable.
    static std::vector<std::string> LanguageCodes();

private:
    // The buttons in order, from the home screen the player faces.
    std::vector<std::string> Buttons() const;

    TouchPlayer& touch_;
    std::string code_;
    std::vector<std::string> buttons_;
    size_t next_ = 0;
    std::optional<double> waitingSince_;
    bool done_ = false;
};

}  // namespace Game::Bot

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/bot/PopupAnswers.h"
#include "app/bot/ReadTimer.h"

namespace Game::Bot {

class TouchPlayer;

// Answers the current popup as a player would, from its declared row (PopupAnswers): each of its optional
// and awaited answers (its chosen ones are the player's) pressed once, in order, after a read while the popup
// stays current. An optional answer the popup does not show is passed over; an awaited one is waited for; one
// shown but taking no tap (an ad's answer, a cover) is waited on for 5 s, then passed over. A popup declared
// nowhere is closed by its CloseButton. When nothing is pressable for 10 s while an answer is due, one error
// line says which. Past its last answer a popup is the game's to close, unless its first awaited answer shows
// again (the popup opened once more under the same name: the next chest), which starts its answers over.
// A popup that another opened over it (the store over the buy popup) goes on where it was once it is on top
// again, as long as it stayed open.
class PopupAnswerer {
public:
    // A pause before each press, as a player reading the popup.
    static constexpr double kReadSeconds = 1.0;
    // How long a player waits on a shown answer that takes no tap before passing it over.
    static constexpr double kNoTapPatienceSeconds = 5.0;
    // Nothing pressable for this long, while an answer is due, is a fault.
    static constexpr double kNothingPressableSeconds = 10.0;

    explicit PopupAnswerer(TouchPlayer& touch,
                           const std::vector<PopupAnswers::Row>& rows = PopupAnswers::Rows());

    // Answers the current window; true while it is a popup the answers hold the player on, false for a
    // window whose buttons only the player's decisions press (the home screen, the level-end popups) or
    // none.
    bool Step();

private:
    // Starts over on a window that has just become current (or goes on where it was on one that stayed open
    // under another); the answers to press on it.
    void Track(const std::string& window);
    // Starts the wait on the current answer once; true while it is shorter than the patience.
    bool StillWaiting();
    void Pressed();
    // The next answer's read time, wait and idle report start from now.
    void StartWaiting();
    void CheckNothingPressable(const std::string& path);
    static bool IsUnderAnother(const std::string& window);

    TouchPlayer& touch_;
    const std::vector<PopupAnswers::Row>& rows_;
    std::string window_;
    std::vector<PopupAnswers::Answer> answers_;
    // The answers' full button paths on the window, built once it became current.
    std::vector<std::string> paths_;
    // Whether the window is answered at all (a declared popup with answers or none, an undeclared popup).
    bool answered_ = false;
    size_t next_ = 0;
    ReadTimer read_{kReadSeconds};
    std::optional<double> waitingSince_;
    // Since when nothing was pressed on the window, and whether that was reported.
    double idleSince_ = 0.0;
    bool reported_ = false;
    // Windows left for one opened over them, with their next answer.
    struct Suspended {
        std::string window;
        size_t next = 0;
    };
    std::vector<Suspended> suspended_;
};

}  // namespace Game::Bot

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/DriveAction.h"
#include "app/bot/LevelHand.h"
#include "app/bot/MapAim.h"
#include "app/bot/TouchPlayer.h"

namespace Game {

// Runs a scripted level (--drive) as a player would: the screens' buttons tapped by name, and on the
// map scripted touches through the main camera (on level 1 through the tutorial's steps). An action
// that cannot act (a find with no level on, a click on a covered button) writes an error line and the
// drive goes on with the next.
//
// Made before the boot scene loads, so that it sees the gameplay window's margins; Step runs once a
// frame from the first settled frame.
class LevelDrive {
public:
    // Seconds apart of the wrong taps of mistake:N, past the mistake cooldown.
    static constexpr double kMistakeSpacingSeconds = 1.1;
    // Game seconds a start waits for the level's artwork before it gives up.
    static constexpr double kContentWaitSeconds = 30.0;
    // Game seconds home waits for the gameplay window to take the level off the screen.
    static constexpr double kHomeWaitSeconds = 5.0;
    // Game seconds a press waits for its screen's button to take taps (a fade, a popup still to open).
    static constexpr double kButtonWaitSeconds = 5.0;

    explicit LevelDrive(std::vector<DriveAction> actions);

    // Called once a frame, before the frame is stepped, from the first frame the game has settled.
    void Step();
    bool IsDone() const { return next_ >= actions_.size(); }
    // The list reached a kill: the process is to end at once.
    bool IsKilled() const { return killed_; }
    // "Drive done: ..." with the level, its session, status, finds, time and mistakes left, gold and level.
    static std::string Summary(size_t actionCount);

private:
    // Runs a step of the current action; true when the action is complete.
    bool RunStep(const DriveAction& action);
    bool RunStart(const DriveAction& action);
    // next, retry, continue and home: the open level-end popup's button, else as before the popups.
    bool RunLevelEndPress(const DriveAction& action);
    bool RunHome(const DriveAction& action);
    // Taps the button by its path when it takes taps (pressed_ then); false, with the driver's reason,
    // when it does not (a fade, something on top).
    bool TryClick(const std::string& button, std::string& reason);
    // click:NAME and tap:X,Y, done once the tap has been applied.
    bool RunClick(const DriveAction& action);
    bool RunTap(const DriveAction& action);
    // open:SCREEN, done once the window is opened or queued; an id the frame has no window for is refused.
    static bool RunOpen(const DriveAction& action);
    bool RunFind(const DriveAction& action);
    bool RunMistake(const DriveAction& action);
    bool RunTouch();

    std::vector<DriveAction> actions_;
    size_t next_ = 0;
    // Finds or mistakes still to make for the current action.
    int remaining_ = 0;
    std::optional<double> waitEndsAt_;
    bool gestureQueued_ = false;
    // A button's tap is queued (done once applied); home: the press is made, the level is to leave.
    bool pressed_ = false;
    bool sent_ = false;
    bool killed_ = false;
    Bot::MapAim aim_;
    Bot::TouchPlayer touch_;
    Bot::LevelHand hand_;
};

}  // namespace Game

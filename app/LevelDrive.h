#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/DriveAction.h"
#include "app/bot/LevelHand.h"
#include "app/bot/MapAim.h"
#include "app/bot/TouchPlayer.h"

namespace Game {

// Runs a scripted level (--drive) as a player would: the popups' and menus' buttons, and on the map
// scripted touches through the main camera (on level 1 through the tutorial's steps). An action that
// cannot act (a find with no level on) writes an error line and the drive goes on with the next.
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
    bool RunHome(const DriveAction& action);
    bool RunFind(const DriveAction& action);
    bool RunMistake(const DriveAction& action);
    bool RunTouch();

    std::vector<DriveAction> actions_;
    size_t next_ = 0;
    // Finds or mistakes still to make for the current action.
    int remaining_ = 0;
    std::optional<double> waitEndsAt_;
    bool gestureQueued_ = false;
    bool killed_ = false;
    Bot::MapAim aim_;
    Bot::TouchPlayer touch_;
    Bot::LevelHand hand_;
};

}  // namespace Game

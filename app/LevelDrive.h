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
    // Game seconds home waits for the gameplay window to take the level off the screen, and a start for
    // the home screen to bring it on after the press.
    static constexpr double kHomeWaitSeconds = 5.0;
    // Game seconds a press waits for its screen's button to take taps (a fade, a popup still to open).
    static constexpr double kButtonWaitSeconds = 5.0;
    // Game seconds of a swipe's finger movement.
    static constexpr double kSwipeSeconds = 0.2;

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
    // next, retry, continue and home: the open level-end popup's button, else the request itself; next
    // only while the success popup offers it.
    bool RunLevelEndPress(const DriveAction& action);
    // While the fail popup hides `button` (its home or retry): presses let-me-fail through the warnings
    // until the level is given up. False once the button shows, or when there is no let-me-fail.
    bool LettingTheLevelFail(const std::string& button);
    bool RunHome(const DriveAction& action);
    // Home without a level-end popup: the level's settings button, then the settings' home button, each
    // once it takes taps; true once the second is pressed (or, with an error line, never was).
    bool RunSettingsHome(const DriveAction& action);
    // Taps the button by its path when it takes taps (pressed_ then); false, with the driver's reason,
    // when it does not (a fade, something on top).
    bool TryClick(const std::string& button, std::string& reason);
    // TryClick once the button is active, interactable and uncovered.
    bool TryPress(const std::string& button, std::string& reason);
    // Presses the button once it takes a tap; true (after an error line) when it took none in time.
    bool PressWithin(const DriveAction& action, const std::string& button);
    // click:NAME and tap:X,Y, done once the tap has been applied.
    bool RunClick(const DriveAction& action);
    bool RunTap(const DriveAction& action);
    // open:SCREEN, done once the window is opened or queued; an id the frame has no window for is refused.
    static bool RunOpen(const DriveAction& action);
    bool RunFind(const DriveAction& action);
    bool RunMistake(const DriveAction& action);
    bool RunTouch();
    // fail: loses the level in play as the debug options do; done once it has left play.
    bool RunFail(const DriveAction& action);
    // swipe:DX: a drag of DX pixels from the middle of the screen, done once applied.
    bool RunSwipe(const DriveAction& action);

    std::vector<DriveAction> actions_;
    size_t next_ = 0;
    // Finds or mistakes still to make for the current action.
    int remaining_ = 0;
    std::optional<double> waitEndsAt_;
    bool gestureQueued_ = false;
    // A button's tap is queued (done once applied); home: the press is made, the level is to leave.
    bool pressed_ = false;
    bool sent_ = false;
    // Home goes through the level's settings popup; it is open.
    bool viaSettings_ = false;
    bool settingsOpen_ = false;
    // A let-me-fail tap is queued: the next look waits for it.
    bool letMeFailTapped_ = false;
    bool killed_ = false;
    Bot::MapAim aim_;
    Bot::TouchPlayer touch_;
    Bot::LevelHand hand_;
};

}  // namespace Game

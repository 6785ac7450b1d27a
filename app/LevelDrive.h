#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/DriveAction.h"

namespace Game {

// Runs a scripted level (--drive) through the requests and signals the screens and the player would
// send: one step a frame, a find or a mistake a frame, a wait for its game seconds. An action that
// cannot act (a find with no level on) writes an error line and the drive goes on with the next.
class LevelDrive {
public:
    explicit LevelDrive(std::vector<DriveAction> actions) : actions_(std::move(actions)) {}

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
    static void RequestStart(const DriveAction& action);
    static void RequestHome();
    // One find or one mistake on the running level's map; false (error line) when none can be made.
    static bool FindOne(const DriveAction& action);
    static bool MistakeOne(const DriveAction& action);

    std::vector<DriveAction> actions_;
    size_t next_ = 0;
    // Finds or mistakes still to make for the current action.
    int remaining_ = 0;
    std::optional<double> waitEndsAt_;
    bool killed_ = false;
};

}  // namespace Game

#pragma once

#include <optional>
#include <set>

#include "engine/events/Subscription.h"

namespace Game::Bot {

// --idle-level L: the first attempt in the run of the player's level L is left untouched until
// kPlayFromSecondsLeft of its countdown remain; the hand then plays it as any other. A new level counts
// down only after a first touch, so the player makes that one touch (and makes it again while the
// countdown is held, as by the rocket check); a retry or a later visit of the level is played at once,
// and so is an untimed level, which would never reach the mark.
class IdleRule {
public:
    static constexpr float kPlayFromSecondsLeft = 12.0f;

    enum class Hold {
        Play,            // the hand plays
        Wait,            // hands off
        StartCountdown,  // hands off, but for the touch that starts the countdown
    };

    explicit IdleRule(std::optional<int> idleLevel);

    // A level starts: the player's level number, and whether it counts down.
    void OnLevelStarted(int levelNumber, bool timed);
    // Once a frame while the level is played: the seconds its countdown has left.
    Hold Check(float remainingSeconds);
    bool Idling() const { return idling_; }

private:
    std::optional<int> idleLevel_;
    std::set<int> levelsStarted_;
    bool idling_ = false;
    bool countdownRunning_ = false;
    Engine::Subscription countdownListener_;
};

}  // namespace Game::Bot

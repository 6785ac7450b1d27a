#pragma once

#include "core/data/gameplay/InputState.h"
#include "engine/events/Subscription.h"

namespace Game::Bot {

class TouchPlayer;

// The presses of the level's interface that are not finds, each at most once a level and after a
// moment's read, as a player's: the adaptive tutorial's info panel, the intro's background (skipping
// it), the rocket widget while its press window runs, and the finder's offer. The rocket and the finder
// are left alone while the level is idled (IdleRule); the panel and the intro never are.
class HudPresses {
public:
    static constexpr double kReadSeconds = 0.6;

    explicit HudPresses(TouchPlayer& touch);

    // A new level attempt (a start or a continue): every press is due again.
    void Reset();
    // Once a frame while the level is on screen; true when it pressed something or waits to (the hand
    // then keeps still this frame).
    bool Step(bool idling);

private:
    // Presses `path` once it has been pressable for kReadSeconds; true while it waits or has pressed.
    bool PressAfterRead(const char* path, bool& pressed);

    TouchPlayer& touch_;
    bool introPressed_ = false;
    bool rocketPressed_ = false;
    bool finderPressed_ = false;
    // Since when the object now waited on has been pressable.
    const char* reading_ = nullptr;
    double readingSince_ = 0.0;
    GameSystem::InputSystem::InputState inputState_ = GameSystem::InputSystem::InputState::Finished;
    Engine::Subscription inputListener_;
};

}  // namespace Game::Bot

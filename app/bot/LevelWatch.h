#pragma once

#include <vector>

#include "app/bot/LevelTally.h"
#include "engine/events/Subscription.h"

namespace Game::Bot {

// What the game does in the open level beside the player's own gestures, heard from its signals: the
// boosters spent (hints, start rockets one per target, combo rockets, the finder), the largest combo
// count shown (numbers and texts), and the tutorials shown (each adaptive type not yet saved as shown,
// and the first-level tutorial's hint step).
class LevelWatch {
public:
    LevelWatch();

    // A new level: everything from 0.
    void Reset() { events_ = LevelEvents{}; }
    const LevelEvents& Events() const { return events_; }

private:
    void SawCombo(int count);

    LevelEvents events_;
    std::vector<Engine::Subscription> listeners_;
};

}  // namespace Game::Bot

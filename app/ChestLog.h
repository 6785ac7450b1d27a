#pragma once

#include <string_view>
#include <vector>

#include "engine/events/Subscription.h"

namespace Game {

// With --reward-log: a line per chest saved (its record and the count saved), opened (its slots) and
// claimed in its popup. Made before the first scene: it follows every chest manager the game scene
// creates. Every line starts with kPrefix.
class ChestLog {
public:
    static constexpr std::string_view kPrefix = "Chest: ";

    ChestLog();
    ChestLog(const ChestLog&) = delete;
    ChestLog& operator=(const ChestLog&) = delete;

private:
    void FollowTheManager();

    Engine::Subscription managersReady_;
    Engine::Subscription claimed_;
    std::vector<Engine::Subscription> managerEvents_;
};

}  // namespace Game

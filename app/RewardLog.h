#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Subscription.h"

namespace Game {

// With --reward-log: a line per reward queued for the menu's reward run (controller, key, reason), per
// group as it starts and ends (with the counters' shown and saved values) and per run end. Made before
// the first scene: it follows each reward manager the game scene builds. Every line starts with kPrefix.
class RewardLog {
public:
    static constexpr std::string_view kPrefix = "Reward: ";

    RewardLog();
    RewardLog(const RewardLog&) = delete;
    RewardLog& operator=(const RewardLog&) = delete;

private:
    // Follows the game scene's reward manager, built before the managers are initialized (again after a
    // reload).
    void FindManager();
    static void Write(std::string_view text);

    Engine::Subscription managersReady_;
    std::vector<Engine::Subscription> managerEvents_;
    Engine::Subscription runState_;
};

}  // namespace Game

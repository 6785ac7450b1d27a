#pragma once

#include <string>

#include "engine/json/JsonObject.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// One reward a store item grants: a reward key of the game's reward table and its amount.
struct RewardInfo {
    std::string rewardKey;
    int amount = 0;

    bool operator==(const RewardInfo&) const = default;
};
ENGINE_JSON_OBJECT(RewardInfo, (rewardKey, "rewardKey"), (amount, "amount"))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP

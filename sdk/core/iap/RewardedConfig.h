#pragma once

#include "engine/json/JsonObject.h"
#include "sdk/core/iap/StoreEnums.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// An item claimed by watching rewarded ads.
struct RewardedConfig {
    int rewardedAmountToClaim = 0;
    RepeatType repeatType = RepeatType::None;
    int repeatCooldown = 0;
    int stockCountInPeriod = 0;

    bool operator==(const RewardedConfig&) const = default;
};
ENGINE_JSON_OBJECT(RewardedConfig, (rewardedAmountToClaim, "rewardedAmountToClaim"),
                   (repeatType, "repeatType"), (repeatCooldown, "repeatCooldown"),
                   (stockCountInPeriod, "stockCountInPeriod"))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP

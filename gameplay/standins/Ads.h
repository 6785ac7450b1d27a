#pragma once

namespace GameSystem::StandIns {

// Stand-in for the marketing SDK's ad facade until the ad platform exists: no rewarded ad is ever
// loaded, so offers that need one are not made. Tests can switch one on.
class Ads {
public:
    // A rewarded ad is loaded and rewarded ads are switched on.
    static bool IsRewardedAvailable() { return rewardedAvailable_; }
    // Back to false on every engine reset.
    static void SetRewardedAvailable(bool available) { rewardedAvailable_ = available; }

private:
    static bool rewardedAvailable_;
};

}  // namespace GameSystem::StandIns

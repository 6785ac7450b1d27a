#pragma once

#include "app/FirstMenuVisit.h"
#include "app/RewardClaimOption.h"

namespace Game {

// --claim-reward: at the first visit of the menu, on the frame after the menu was entered (the menu and
// its process queue have then settled), grants the booster reward and dispatches RewardClaimed with it
// and the world point of the home screen's middle, as the level-win progress bar does with its
// reward; the reward claim popup then shows it. Once per run.
class MenuRewardClaim {
public:
    explicit MenuRewardClaim(RewardClaimOption claim);
    MenuRewardClaim(const MenuRewardClaim&) = delete;
    MenuRewardClaim& operator=(const MenuRewardClaim&) = delete;

    bool Claimed() const { return visit_.Done(); }

private:
    void Claim();

    RewardClaimOption claim_;
    FirstMenuVisit visit_;
};

}  // namespace Game

#pragma once

#include <cstdint>
#include <vector>

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"

namespace GameSystem::Modules::PiggyBank {

// Stand-in for the piggy bank's manager until its feature's issue replaces it: records the level-end
// coins it is handed, and stays locked and not claimable unless SetUnlocked and SetClaimable move it.
class PiggyBankManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    void AddLevelEndAmount(int32_t amount) { levelEndAmounts_.push_back(amount); }

    bool Locked() const { return !unlocked_; }
    // Unlocked, and the piggy bank holds enough to be bought.
    bool IsClaimable() const { return unlocked_ && claimable_; }
    void SetUnlocked(bool unlocked) { unlocked_ = unlocked; }
    void SetClaimable(bool claimable) { claimable_ = claimable; }

    const std::vector<int32_t>& LevelEndAmounts() const { return levelEndAmounts_; }

private:
    std::vector<int32_t> levelEndAmounts_;
    bool unlocked_ = false;
    bool claimable_ = false;
};

}  // namespace GameSystem::Modules::PiggyBank

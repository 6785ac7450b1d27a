#pragma once

#include <cstdint>
#include <vector>

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"

namespace GameSystem::Modules::PiggyBank {

// Stand-in for the piggy bank's manager until its feature's issue replaces it: records the level-end
// coins it is handed.
class PiggyBankManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    void AddLevelEndAmount(int32_t amount) { levelEndAmounts_.push_back(amount); }

    const std::vector<int32_t>& LevelEndAmounts() const { return levelEndAmounts_; }

private:
    std::vector<int32_t> levelEndAmounts_;
};

}  // namespace GameSystem::Modules::PiggyBank

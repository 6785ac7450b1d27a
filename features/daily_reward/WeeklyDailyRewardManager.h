#pragma once

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"

namespace GameSystem::Modules::DailyReward {

// A stand-in until "Daily features": the weekly daily reward stays locked unless unlocked through
// SetUnlocked, so that the features reading it (the daily reward notifications) can be driven.
class WeeklyDailyRewardManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    bool Locked() const { return !unlocked_; }
    void SetUnlocked(bool unlocked) { unlocked_ = unlocked; }

private:
    bool unlocked_ = false;
};

}  // namespace GameSystem::Modules::DailyReward

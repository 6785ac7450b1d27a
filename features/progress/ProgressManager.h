#pragma once

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"

namespace GameSystem::RevovaZevuvi::ProgressSystem {

// Stand-in for the level-win progress bar's manager until its feature's issue replaces it: inactive,
// with the won levels it was asked to count recorded.
class ProgressManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    bool IsActive() const { return false; }
    void CheckProgress() { ++checkProgressCount_; }

    int CheckProgressCount() const { return checkProgressCount_; }

private:
    int checkProgressCount_ = 0;
};

}  // namespace GameSystem::RevovaZevuvi::ProgressSystem

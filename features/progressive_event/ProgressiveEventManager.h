#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/data/gameplay/ProgressiveEventMissionType.h"
#include "core/managers/IManager.h"
#include "engine/objects/Component.h"

namespace GameSystem::Modules::ProgressiveEvent {

// Stand-in for the progressive event's manager until its feature's issue replaces it: no event runs,
// and the won levels' progress it is handed is recorded.
class ProgressiveEventManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    ProgressiveEventMissionType CurrentMissionType() const { return ProgressiveEventMissionType::None; }
    void AddAmountAndCheckProgress(std::shared_ptr<Data::GameplayData::GameplayProgressiveEventData> data) {
        progress_.push_back(std::move(data));
    }

    const std::vector<std::shared_ptr<Data::GameplayData::GameplayProgressiveEventData>>& Progress() const {
        return progress_;
    }

private:
    std::vector<std::shared_ptr<Data::GameplayData::GameplayProgressiveEventData>> progress_;
};

}  // namespace GameSystem::Modules::ProgressiveEvent

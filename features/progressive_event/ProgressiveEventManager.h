#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/data/gameplay/ProgressiveEventMissionType.h"
#include "core/managers/IManager.h"
#include "engine/objects/Component.h"
#include "engine/time/DateTime.h"

namespace GameSystem::Modules::ProgressiveEvent {

// Stand-in for the progressive event's manager until its feature's issue replaces it: no event runs
// (locked) unless SetEvent starts one, and the won levels' progress it is handed is recorded.
class ProgressiveEventManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    ProgressiveEventMissionType CurrentMissionType() const { return ProgressiveEventMissionType::None; }
    bool Locked() const { return locked_; }
    bool IsEventCompleted() const { return completed_; }
    // The end of the current event, device local time.
    Engine::DateTime GetEndTime() const { return endTime_; }

    // An unlocked event ending at the time, completed or not.
    void SetEvent(Engine::DateTime endTime, bool completed) {
        locked_ = false;
        endTime_ = endTime;
        completed_ = completed;
    }
    void AddAmountAndCheckProgress(std::shared_ptr<Data::GameplayData::GameplayProgressiveEventData> data) {
        progress_.push_back(std::move(data));
    }

    const std::vector<std::shared_ptr<Data::GameplayData::GameplayProgressiveEventData>>& Progress() const {
        return progress_;
    }

private:
    std::vector<std::shared_ptr<Data::GameplayData::GameplayProgressiveEventData>> progress_;
    bool locked_ = true;
    bool completed_ = false;
    Engine::DateTime endTime_ = Engine::DateTime::MinValue;
};

}  // namespace GameSystem::Modules::ProgressiveEvent

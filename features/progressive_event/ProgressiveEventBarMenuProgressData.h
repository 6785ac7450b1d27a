/*
 * Extends the menu's general progress entry with what the progressive-event bar needs. Operation,
 * amount and position go to the base class; the mission kind and the mission list stay here and
 * are fixed by the constructor, with read access only.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/data/gameplay/ProgressiveEventMissionType.h"
#include "core/data/menu/MenuData.h"
#include "features/Forward.h"

namespace GameSystem::Modules::ProgressiveEvent {

// The progressive-event bar's entry of the menu's reward run: the pieces a level added, their kind and
// the event's missions.
class ProgressiveEventBarMenuProgressData : public Data::MenuRewardDatas::MenuProgressData {
public:
    using Missions = std::vector<std::shared_ptr<ProgressiveEventMission>>;

    // A caller that gives no position gets the zero vector.
    ProgressiveEventBarMenuProgressData(Enum::MenuOperationType operation, int32_t amount,
                                        ProgressiveEventMissionType missionType, Missions missions,
                                        Engine::Vector2 position = Engine::Vector2::Zero())
        : MenuProgressData(operation, amount, position),
          missionType_(missionType),
          missions_(std::move(missions)) {}

    ProgressiveEventMissionType MissionType() const { return missionType_; }
    // Returns a reference into this entry, so it must not be kept longer than the entry itself.
    const Missions& ProgressiveEventMissions() const { return missions_; }

private:
    ProgressiveEventMissionType missionType_;
    Missions missions_;
};

}  // namespace GameSystem::Modules::ProgressiveEvent

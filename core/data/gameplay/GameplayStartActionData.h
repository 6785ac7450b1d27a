#pragma once

#include "core/data/gameplay/GameplayActionEnums.h"
#include "core/data/gameplay/IGameplayActionData.h"
#include "core/data/gameplay/LevelBaseType.h"
#include "core/data/gameplay/ProgressiveEventMissionType.h"

namespace GameSystem::Gameplay {

// A request to start, continue or retry a level. Shared between the request's listeners: the gameplay
// manager fills in the level kind and the progressive-event mission type before the level system reads it.
class GameplayStartActionData final : public IGameplayActionData {
public:
    GameplayStartActionData(GameplayStartActionDetail detail, GameplayStartType startType,
                            LevelSystem::LevelBaseType levelType)
        : actionDetail_(detail), startType_(startType), levelBaseType_(levelType) {}

    GameplayActionType ActionType() const override { return GameplayActionType::Start; }

    GameplayStartActionDetail ActionDetail() const { return actionDetail_; }
    Modules::ProgressiveEvent::ProgressiveEventMissionType MissionType() const { return missionType_; }
    void SetMissionType(Modules::ProgressiveEvent::ProgressiveEventMissionType value) {
        missionType_ = value;
    }
    GameplayStartType StartType() const { return startType_; }
    LevelSystem::LevelBaseType LevelBaseType() const { return levelBaseType_; }
    void SetLevelBaseType(LevelSystem::LevelBaseType value) { levelBaseType_ = value; }

private:
    GameplayStartActionDetail actionDetail_;
    Modules::ProgressiveEvent::ProgressiveEventMissionType missionType_ =
        Modules::ProgressiveEvent::ProgressiveEventMissionType::None;
    GameplayStartType startType_;
    LevelSystem::LevelBaseType levelBaseType_;
};

}  // namespace GameSystem::Gameplay

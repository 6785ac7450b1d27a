#pragma once

#include "core/data/gameplay/GameplayActionEnums.h"
#include "core/data/gameplay/IGameplayActionData.h"

namespace GameSystem::Gameplay {

// A request to end the running level as a success or a failure.
class GameplayFinishActionData final : public IGameplayActionData {
public:
    GameplayFinishActionData(GameplayFinishActionDetail detail, bool isSuccess)
        : actionDetail_(detail), isSuccess_(isSuccess) {}

    GameplayActionType ActionType() const override { return GameplayActionType::Finish; }

    GameplayFinishActionDetail ActionDetail() const { return actionDetail_; }
    bool IsSuccess() const { return isSuccess_; }

private:
    GameplayFinishActionDetail actionDetail_;
    bool isSuccess_;
};

}  // namespace GameSystem::Gameplay
